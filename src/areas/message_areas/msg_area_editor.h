// The editor of the host's message areas.
#pragma once

#include "shared/host.h"
#include "shared/suite.h"

namespace kestov {

/// Takes over the whole screen until the sysop leaves with Esc. The caller draws its own again.
void EditMsgAreas(const Suite& suite, const HostVersion& host);

}  // namespace kestov
