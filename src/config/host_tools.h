// The host's own tools, which the menu has KESTOV2 run.
#pragma once

#include "shared/suite.h"

namespace kestov {

/// Runs the tool and waits for it, or says why it cannot. How the tool ends is its own affair.
void LaunchHostTool(const Suite& suite, CommandCode code);

}  // namespace kestov
