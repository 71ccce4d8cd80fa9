// The DoorGrph screens: a bar for the use of each door.
#pragma once

#include "batch/job.h"

namespace kestov {

Outcome MakeDoorGraph(const JobRequest& request);

}  // namespace kestov
