// KSTVMENU from its start to its farewell.
#pragma once

#include <string>

#include "shared/program.h"

namespace kestov {

/// SETUP anywhere in the tail first writes the default configuration; VIEW shows the nodes in place
/// of the menu.
Outcome RunSysopMenu(const std::string& tail);

}  // namespace kestov
