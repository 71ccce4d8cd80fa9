#include "config/kestov2.h"

int main(int argc, char** argv) { return kestov::RunMain(argc, argv, kestov::RunKestov2); }
