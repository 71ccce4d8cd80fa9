// FILES.HRB and FILEPATH.HRB, held against other writers for the length of one change.
#pragma once

#include <set>

#include "records/host_files.h"
#include "records/record_file.h"
#include "shared/suite.h"

namespace kestov {

struct HeldFileAreas {
  static Result<HeldFileAreas> Open(const Suite& suite);

  /// The numbers of the path records that the areas in use name, this one area apart.
  std::set<int> PathRecordsInUse(int except_area = 0) const;

  RecordFile<HostFileArea> area_file;
  RecordFile<HostFilePath> path_file;
  /// The areas as they stood when the files were opened.
  Records<HostFileArea> areas;
};

}  // namespace kestov
