// The tool that writes the FILES.BBS of each area in a range.
#pragma once

#include "areas/file_tools/tool_walk.h"

namespace kestov {

AfterFileTool RunFilesBbsTool(const FileToolBoard& board);

}  // namespace kestov
