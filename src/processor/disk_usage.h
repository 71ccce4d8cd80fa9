// DISKFREE.ANS and DISKFREE.ASC: a bar of the used space of each drive.
#pragma once

#include <cstdint>
#include <string>

#include "shared/suite.h"

namespace kestov {

Status WriteDiskUsageScreens(const Suite& suite);

/// Four columns: megabytes while they fit, then "252G", then "  4T".
std::string DiskFigure(std::int64_t megabytes);
/// A full block for each 2 percent, and a half block.
std::string UsageBar(std::int64_t used_megabytes, std::int64_t total_megabytes);

}  // namespace kestov
