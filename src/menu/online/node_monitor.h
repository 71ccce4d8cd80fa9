// The node monitor: who is on which node, the board's totals, and a line to a caller.
#pragma once

#include "shared/host.h"
#include "shared/suite.h"

namespace kestov {

enum class MonitorEnd { kLeft, kShowCallers };

/// Takes the whole screen, until Esc or until F10 asks for the recent callers.
MonitorEnd MonitorNodes(const Suite& suite, const HostPaths& paths);

}  // namespace kestov
