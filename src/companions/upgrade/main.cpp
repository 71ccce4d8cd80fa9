/*
 * Runs UpgradeConfig through RunMain; the command tail is not used.
 */
#include "companions/upgrade/config_upgrade.h"

int main(int argc, char** argv) {
  return kestov::RunMain(argc, argv,
                         [](const std::string& /*tail*/) { return kestov::UpgradeConfig(); });
}
