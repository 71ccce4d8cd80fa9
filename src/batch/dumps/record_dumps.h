// Printable lists of the host's users and areas, a line for each record.
#pragma once

#include "batch/job.h"

namespace kestov {

Outcome DumpUsers(const JobRequest& request);
Outcome DumpFileAreas(const JobRequest& request);
/// With TAG, the echo tags in place of the settings.
Outcome DumpMsgAreas(const JobRequest& request);

}  // namespace kestov
