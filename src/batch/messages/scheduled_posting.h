// Has the host's import tool post the events of HRBPOST.CTL that are due today.
#pragma once

#include "batch/job.h"

namespace kestov {

Outcome PostScheduledMessages(const JobRequest& request);

}  // namespace kestov
