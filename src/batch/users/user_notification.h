// Has the host's network tool send their lists to the users in KESTOV.NOT, once a month.
#pragma once

#include "batch/job.h"

namespace kestov {

Outcome NotifyUsers(const JobRequest& request);

}  // namespace kestov
