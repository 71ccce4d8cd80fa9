/*
 * Starts the program by handing RunSysopMenu to RunMain.
 */
#include "menu/start_up.h"

int main(int argc, char** argv) { return kestov::RunMain(argc, argv, kestov::RunSysopMenu); }
