// The list of the message areas that have had no messages for some time.
#pragma once

#include <string>

#include "records/history.h"
#include "shared/suite.h"

namespace kestov {

/// Asks for the least number of empty runs, offering `threshold` and leaving the answer there, and
/// lists the areas that reach it. Puts the screen back, the status line apart.
void QueryEmptyAreas(const Suite& suite, const Records<MsgAreaHistory>& areas,
                     std::string& threshold);

}  // namespace kestov
