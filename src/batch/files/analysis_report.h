// The figures of the file-base analysis, and the report that shows them.
#pragma once

#include <string>
#include <vector>

#include "primitives/text_writer.h"
#include "records/host_system.h"
#include "shared/file_base.h"

namespace kestov {

struct FileBaseAnalysis {
  struct Level {
    HostLimits limits;
    int users;
  };
  struct Area {
    std::string name;
    AreaFileStats stats;  ///< All zero for an area without a header file.
  };

  std::vector<Level> levels;
  std::vector<Area> areas;
  int users = 0;  ///< Of those levels.
  int areas_analysed = 0;
};

enum class SpeedTables { kLeftOut, kIncluded };

void WriteAnalysisReport(TextWriter& report, const Suite& suite, const FileBaseAnalysis& analysis,
                         SpeedTables speed_tables);

}  // namespace kestov
