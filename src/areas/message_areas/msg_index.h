// Keeps the copies in MESSAGES.IDX in step with the areas.
#pragma once

#include <map>

#include "records/host_messages.h"
#include "shared/suite.h"

namespace kestov {

using MsgAreasByNumber = std::map<int, HostMsgArea>;

/// Refreshes the first index record of each of these areas, in one reading of the index.
/// An area that has no record gets none. Any failure is fatal.
void UpdateMsgIndex(const Suite& suite, MsgAreasByNumber areas);

}  // namespace kestov
