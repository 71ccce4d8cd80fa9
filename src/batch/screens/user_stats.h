// The KSTVSTAT screens: the fifteen users who lead in one of five counters.
#pragma once

#include "batch/job.h"

namespace kestov {

/// STAT1 to STAT5 choose the counter; STAT alone ranks by downloads.
Outcome MakeUserStats(const JobRequest& request);

}  // namespace kestov
