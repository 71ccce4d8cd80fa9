// The tool that finds files by a part of their name, and then offers them in a list.
#pragma once

#include "areas/file_tools/tool_walk.h"

namespace kestov {

AfterFileTool RunFileFinderTool(const FileToolBoard& board);

}  // namespace kestov
