// The menu of the four tools that work on the host's file base.
#pragma once

#include "shared/host.h"
#include "shared/suite.h"

namespace kestov {

/// Opens over the main menu, and returns when the sysop leaves the tools.
void RunFileBaseTools(const Suite& suite, const HostVersion& host, const HostPaths& paths);

}  // namespace kestov
