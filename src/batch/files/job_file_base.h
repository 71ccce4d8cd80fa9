// The host's file base, as the jobs that walk it load it.
#pragma once

#include <optional>

#include "batch/job.h"
#include "shared/file_base.h"

namespace kestov {

/// The fatal report tells a file that is missing from one that cannot be read.
struct LoadStatements {
  Statement missing;
  Statement unreadable;
};

FileBase LoadJobFileBase(const JobRequest& request, LoadStatements areas, LoadStatements paths);

/// The host's own count of each area's files. Nothing when it keeps none.
std::optional<Records<HostAreaFileCounts>> LoadJobFileCounts(const JobRequest& request,
                                                             Statement on_failure);

}  // namespace kestov
