// The FPOINTS screens: the fifteen users with the most file points.
#pragma once

#include "batch/job.h"

namespace kestov {

Outcome MakePointsList(const JobRequest& request);

}  // namespace kestov
