// MSGBASE.HST, which follows each message area through its counts and its changes of number.
#pragma once

#include <string>

#include "records/host_messages.h"
#include "shared/program.h"
#include "shared/suite.h"

namespace kestov {

/// Logs what cannot be read and goes on without it. Gives the error when the history could not be
/// stored, and leaves the old one as it was. Ends the program when the host has fewer areas than
/// the history.
Result<Outcome> UpdateAreaHistory(const Suite& suite, int max_areas, const std::string& host_config,
                                  const Records<HostMsgArea>& areas);

}  // namespace kestov
