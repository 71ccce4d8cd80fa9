// The list of the finder's matches, from which a file is viewed, copied, renamed or deleted.
#pragma once

#include "areas/file_tools/tool_walk.h"
#include "records/suite_records.h"

namespace kestov {

/// Without a match it only sounds the bell.
AfterFileTool BrowseSearchResults(const FileToolBoard& board,
                                  const Records<FileFindRecord>& matches);

}  // namespace kestov
