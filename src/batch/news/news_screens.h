// Turns the sysop's news file into a bulletin for the callers.
#pragma once

#include "batch/job.h"

namespace kestov {

/// A fault in the news file leaves the old screens as they are.
Outcome MakeNewsScreens(const JobRequest& request);

}  // namespace kestov
