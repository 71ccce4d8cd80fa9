// One change, written to every file area of a range whose group is selected.
#pragma once

#include <functional>

#include "records/host_files.h"
#include "shared/suite.h"

namespace kestov {

struct FileAreaSelection {
  int first;
  int last;
  FileGroupSet groups;
};

/// What to do to an area's own record or to its path record. With neither, nothing is written.
struct FileAreaChange {
  std::function<void(HostFileArea&)> to_area = {};
  std::function<void(HostFilePath&)> to_path = {};
};

struct FileAreaChangeResult {
  int areas_written = 0;
  Status status;  ///< The first failure. The areas after it are still tried.
};

FileAreaChangeResult ApplyFileAreaChange(const Suite& suite, const FileAreaSelection& selection,
                                         const FileAreaChange& change);

}  // namespace kestov
