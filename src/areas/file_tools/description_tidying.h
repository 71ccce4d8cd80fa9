// The tool that tidies the stored descriptions in place: spellings, bad words and first letters.
#pragma once

#include "areas/file_tools/tool_walk.h"

namespace kestov {

AfterFileTool RunTidyingTool(const FileToolBoard& board);

}  // namespace kestov
