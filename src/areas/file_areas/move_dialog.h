// The sysop's side of moving a file area: picking its new number, and hearing how it went.
#pragma once

#include <string>

#include "areas/file_areas/area_reader.h"

namespace kestov {

/// Gives what the status line should say afterwards; empty when nothing went wrong.
std::string RunFileAreaMove(FileAreaContext& context, int source);

}  // namespace kestov
