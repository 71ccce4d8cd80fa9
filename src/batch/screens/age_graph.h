// The AGEGRAPH screens: the share of the users in each age bracket.
#pragma once

#include "batch/job.h"

namespace kestov {

Outcome MakeAgeGraph(const JobRequest& request);

}  // namespace kestov
