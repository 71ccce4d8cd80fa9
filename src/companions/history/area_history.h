// MSGBASE.HST, which follows each message area through its counts and its changes of number.
#pragma once

#include <functional>
#include <string>

#include "records/host_messages.h"
#include "shared/program.h"
#include "shared/suite.h"

namespace kestov {

/// Logs what cannot be read and goes on without it. Gives the error when the history could not be
/// stored, and leaves the old one as it was. Ends the program when the host has fewer areas than
/// the history. `commit` runs once the new history has taken the old one's place. Unless
/// `recount_today`, an area counted today already keeps its figures.
Result<Outcome> UpdateAreaHistory(const Suite& suite, int max_areas, const std::string& host_config,
                                  const Records<HostMsgArea>& areas, bool recount_today,
                                  const std::function<void()>& commit);

}  // namespace kestov
