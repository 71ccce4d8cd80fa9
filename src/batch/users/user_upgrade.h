// Raises the level of the users who have passed a threshold of the upgrade rules.
#pragma once

#include "batch/job.h"

namespace kestov {

/// Changes nothing unless both user files could be backed up first.
Outcome UpgradeUsers(const JobRequest& request);

}  // namespace kestov
