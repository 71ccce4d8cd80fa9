// The editor of the host's file areas: a list from which they are viewed, changed and moved.
#pragma once

#include "shared/host.h"
#include "shared/suite.h"

namespace kestov {

/// Takes the whole screen until Esc. A file error is shown on the status line and ends nothing.
void EditFileAreas(const Suite& suite, const HostVersion& host, const HostPaths& paths);

}  // namespace kestov
