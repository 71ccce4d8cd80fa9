/*
 * Starts the history generator through RunMain and returns its exit code.
 */
#include "companions/history/history_generator.h"

int main(int argc, char** argv) { return kestov::RunMain(argc, argv, kestov::RunHistoryGenerator); }
