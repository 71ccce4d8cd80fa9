// The tool that replaces the invalid dates of the file headers by one that the sysop enters.
#pragma once

#include "areas/file_tools/tool_walk.h"

namespace kestov {

AfterFileTool RunDateRepairTool(const FileToolBoard& board);

}  // namespace kestov
