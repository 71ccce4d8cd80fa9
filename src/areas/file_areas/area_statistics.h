// Nine figures about the whole file base, in a box.
#pragma once

#include "areas/file_areas/area_reader.h"
#include "platform/keys.h"

namespace kestov {

/// Gives the key that closed the box.
Key ShowFileAreaStatistics(const FileAreaContext& context);

}  // namespace kestov
