// Drops the old items from the news file.
#pragma once

#include "batch/job.h"

namespace kestov {

/// Makes the news screens afterwards.
Outcome PurgeNews(const JobRequest& request);

}  // namespace kestov
