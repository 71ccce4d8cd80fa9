#include "areas/file_tools/file_tools.h"

#include "areas/file_tools/date_repair.h"
#include "areas/file_tools/description_tidying.h"
#include "areas/file_tools/file_finder.h"
#include "areas/file_tools/list_writing.h"
#include "shared/pickers.h"

namespace kestov {

void RunFileBaseTools(const Suite& suite, const HostVersion& host, const HostPaths& paths) {
  constexpr int kPanelWidth = 19;
  static constexpr std::array kTools{RunDateRepairTool, RunFilesBbsTool, RunTidyingTool,
                                     RunFileFinderTool};
  const FileToolBoard board{suite, host.max_file_areas, paths.file_base};
  RunToolPanel(suite.Text(msg::kFileToolsMenu), kPanelWidth,
               [&board](int tool) { return kTools[tool - 1](board) == AfterFileTool::kMenu; });
}

}  // namespace kestov
