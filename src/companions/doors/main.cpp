#include "companions/doors/door_database.h"

int main(int argc, char** argv) { return kestov::RunMain(argc, argv, kestov::RunDoorDatabase); }
