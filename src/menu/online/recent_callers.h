// The list of today's and yesterday's calls.
#pragma once

#include "shared/host.h"
#include "shared/suite.h"

namespace kestov {

/// Takes the whole screen until Esc. Says so and returns when there are no calls to show.
void ListRecentCallers(const Suite& suite, const HostPaths& paths);

}  // namespace kestov
