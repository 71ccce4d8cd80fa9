// KSTVDOOR: counts the uses of the board's doors in HRBDOOR.DAT.
#pragma once

#include <string>

#include "shared/program.h"

namespace kestov {

Outcome RunDoorDatabase(const std::string& tail);

}  // namespace kestov
