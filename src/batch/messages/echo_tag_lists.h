// The two lists of the echo-mail areas that outside mail tools read.
#pragma once

#include "batch/job.h"

namespace kestov {

Outcome WriteEchoTags(const JobRequest& request);

}  // namespace kestov
