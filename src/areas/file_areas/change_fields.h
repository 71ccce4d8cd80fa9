// The fifteen settings that the global change offers, and how each asks for its new value.
#pragma once

#include <optional>
#include <span>

#include "areas/file_areas/area_reader.h"
#include "areas/file_areas/global_change.h"
#include "platform/keys.h"

namespace kestov {

/// Nothing when the sysop gives up, or gives an answer that is not on offer.
using AskedFileAreaChange = std::optional<FileAreaChange>;

struct FileAreaField {
  Key key;
  /// Asks for the groups, which it puts into `groups`, and then for the value.
  AskedFileAreaChange (*ask)(FileAreaContext& context, FileGroupSet& groups);
};

/// In the order of the menu.
std::span<const FileAreaField> FileAreaFields();

}  // namespace kestov
