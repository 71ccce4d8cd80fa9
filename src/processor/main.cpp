/*
 * Hands the command line to the shared RunMain, with RunProcessor as the program's body.
 */
#include "processor/processor.h"

int main(int argc, char** argv) { return kestov::RunMain(argc, argv, kestov::RunProcessor); }
