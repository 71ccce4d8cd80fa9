// KSTVHIST: adds the day to the call, user and message-area histories.
#pragma once

#include <string>

#include "shared/program.h"

namespace kestov {

Outcome RunHistoryGenerator(const std::string& tail);

}  // namespace kestov
