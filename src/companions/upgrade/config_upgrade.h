// FTPPATCH: puts the web and FTP defaults into the configuration in the current directory.
#pragma once

#include "shared/program.h"

namespace kestov {

Outcome UpgradeConfig();

}  // namespace kestov
