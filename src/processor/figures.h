// What the walk finds out about files and areas, and hands to the writers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "primitives/numbers.h"
#include "primitives/text.h"
#include "shared/file_base.h"

namespace kestov {

/// A figure too wide for its mask's thousands separators is shown without them, so that a large
/// board's totals stay readable in their columns; only one too wide for its digits alone gets the
/// overflow mark.
inline std::string FormatFigure(std::int64_t number, std::string_view mask) {
  std::string figure = StrFormatNumber(number, mask);
  if (!Contains(figure, "%") || !Contains(mask, ",")) return figure;
  std::string plain(mask);
  std::ranges::replace(plain, ',', '#');
  return StrFormatNumber(number, plain);
}

struct Totals {
  std::int64_t files = 0;
  std::int64_t kilobytes = 0;
  std::int64_t downloads = 0;

  void Add(const HostFileHeader& file) {
    *this += {1, std::max(file.size / 1024, 1), file.downloads};
  }

  Totals& operator+=(const Totals& more) {
    files += more.files;
    kilobytes += more.kilobytes;
    downloads += more.downloads;
    return *this;
  }
};

/// An area's most downloaded file.
struct TopFile {
  std::string name;  ///< Empty when callers can see no file at all.
  int downloads = 0;
  int bytes = 0;
  std::string last_download;
};

struct AreaFigures {
  const FileArea& area;
  std::string name;
  Totals totals = {};
  TopFile top = {};
};

struct FileDate {
  std::string text;        ///< Today's, when the stored date is invalid.
  std::optional<int> day;  ///< Nothing then.
};

/// A file as the lists show it.
struct ListedFile {
  const HostFileHeader& header;
  FileDate uploaded;
  std::vector<std::string> description;  ///< At least one line.
};

struct RunFigures {
  Totals totals;
  std::int64_t listed_areas = 0;
  std::int64_t listed_files = 0;
  std::int64_t bad_records = 0;
  std::int64_t undescribed_files = 0;
};

}  // namespace kestov
