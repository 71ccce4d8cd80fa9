// The editor of the posting schedule, HRBPOST.CTL.
#pragma once

#include "shared/suite.h"

namespace kestov {

/// Returns when the sysop leaves the list of events.
void EditPostEvents(const Suite& suite);

}  // namespace kestov
