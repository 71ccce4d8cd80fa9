// MSGBASE.HST, which follows each message area through its counts and its changes of number.
#pragma once

#include <string>

#include "records/host_messages.h"
#include "shared/program.h"
#include "shared/suite.h"

namespace kestov {

/// Ends the program when the host has fewer areas than the history.
Outcome UpdateAreaHistory(const Suite& suite, int max_areas, const std::string& host_config,
                          const Records<HostMsgArea>& areas);

}  // namespace kestov
