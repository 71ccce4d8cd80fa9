// The sysop's news file: a line of colours, then items that each begin with "/date/title".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/program.h"
#include "shared/suite.h"

namespace kestov {

/// The base of the file's name and of its screens': NEWS when the configured one cannot be used.
std::string NewsBaseName(const KestovConfig& config);

struct NewsHeader {
  std::string date;  ///< As written; "*TODAY" is an item that never grows old.
  std::string title;

  /// Nothing when the date cannot be read.
  std::optional<int> DayNumber() const;
  /// DD-MM-YY, or as much of an unreadable date as fits in its place.
  std::string ShownDate() const;
};

inline bool IsNewsHeader(std::string_view line) { return line.starts_with('/'); }
/// Nothing for any other line, and for a header that lacks its second "/".
std::optional<NewsHeader> ParseNewsHeader(std::string_view line);

/// What a pass over the file came to.
struct NewsTally {
  Outcome outcome = Outcome::kDone;
  std::size_t lines_read = 0;
  std::size_t lines_written = 0;
};

/// Shows and logs the counts, and then the closing message.
Outcome LogNewsTally(const Suite& suite, const NewsTally& tally, MessageId closing);

/// Prints the line and sounds the warning.
Outcome WarnAboutNews(std::string_view line);
/// Logs and prints that there is no news text, and sounds the warning; there is then no work.
Outcome WarnOfMissingNews(const Suite& suite, std::string_view name);

}  // namespace kestov
