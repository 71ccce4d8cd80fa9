// KSTVFILE.CFG: keeping it as long as the host's list of file areas, and editing its values.
#pragma once

#include "shared/host.h"
#include "shared/suite.h"

namespace kestov {

/// Creates or extends the file, so that it has a record for each area.
void EnsureCleanupRecords(const Suite& suite, int max_file_areas);

/// Refuses to go on without the host's area files.
void EditCleanupSettings(const Suite& suite, const HostVersion& host);

}  // namespace kestov
