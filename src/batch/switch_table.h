// Which job each of KSTVMISC's functions runs.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "batch/job.h"

namespace kestov {

/// What is loaded into a job's request before it runs.
struct HostNeeds {
  bool constants = false;
  bool paths = false;
  /// Those of the host's directories that the job reads; the rest are null.
  std::array<std::string HostPaths::*, 2> directories = {};
};

struct BatchSwitch {
  /// The letters with which the function begins; "?" stands for any one.
  std::string_view letters;
  Outcome (*job)(const JobRequest&);
  HostNeeds needs = {};
  /// When set, the row holds only if this word is somewhere on the command line.
  std::string_view line_word = {};
};

/// The first row that holds for the function, or null.
const BatchSwitch* FindBatchSwitch(std::string_view function, std::string_view line);

}  // namespace kestov
