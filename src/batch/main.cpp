/*
 * Starts the batch program by handing RunBatch to RunMain.
 */
#include "batch/batch.h"

int main(int argc, char** argv) { return kestov::RunMain(argc, argv, kestov::RunBatch); }
