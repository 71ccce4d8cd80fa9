// Every setting of one file area on one screen.
#pragma once

#include "areas/file_areas/area_reader.h"

namespace kestov {

/// Shows the area until a key is pressed, and puts the screen back.
void ViewFileArea(FileAreaContext& context, int number);

}  // namespace kestov
