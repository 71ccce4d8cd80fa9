// Where the host keeps each area's own files: AREA1 for areas 1 to 100, AREA2 for the next hundred.
// The base directory is the file-base directory or the message path, and ends in a backslash.
#pragma once

#include <string>
#include <string_view>

#include "primitives/numbers.h"
#include "primitives/text.h"

namespace kestov {

inline std::string AreaDirectory(std::string_view base, int area) {
  return Concat(base, "AREA", (area - 1) / 100 + 1);
}

/// The prefix, the area's number in five digits, and the extension, in the area's directory.
inline std::string AreaFilePath(std::string_view base, int area, std::string_view prefix,
                                std::string_view extension = ".BBS") {
  return Concat(AreaDirectory(base, area), '\\', prefix, ZeroPadded(area, 5), extension);
}

/// A file area's HostFileHeader records.
inline std::string BuildAreaHeaderPath(std::string_view base, int area) {
  return AreaFilePath(base, area, "FLH");
}

/// The descriptions that those records point into.
inline std::string BuildAreaTextPath(std::string_view base, int area) {
  return AreaFilePath(base, area, "FLT");
}

/// The screen that the host shows above the area's listing.
inline std::string BuildAreaScreenPath(std::string_view base, int area) {
  return AreaFilePath(base, area, "FL", ".ASC");
}

}  // namespace kestov
