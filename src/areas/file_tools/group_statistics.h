// The screen of file-base totals over the file groups that the sysop selects.
#pragma once

#include "shared/host.h"
#include "shared/suite.h"

namespace kestov {

/// Changes no file. The caller draws its own screen again.
void ScanFileBase(const Suite& suite, const HostVersion& host, const HostPaths& paths);

}  // namespace kestov
