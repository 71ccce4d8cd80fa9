/*
 * Reads the whole news file into memory, keeps the lines that are still current and rewrites the
 * file only when something was dropped. It is opened for replacement after CurrentLines() has gone
 * through all the lines, so a header refused there leaves it unchanged. PurgeNews() makes the
 * screens whatever the purge came to, and they load the file again, so they must come last.
 */
#include "batch/news/news_purge.h"

#include "batch/news/news_file.h"
#include "batch/news/news_screens.h"
#include "primitives/text_writer.h"

namespace kestov {
namespace {

using Lines = std::vector<std::string>;

/// The line of colours and the items from that day on. Nothing when a header is malformed.
std::optional<Lines> CurrentLines(const Lines& lines, int oldest_day) {
  Lines kept;
  bool in_current_item = false;
  for (const std::string& line : lines) {
    // The first line is kept whatever it holds, so the list is empty only while that line is
    // handled.
    const bool is_colour_line = kept.empty();
    if (is_colour_line) {
      // A file that lacks its colours begins with a header, which must not lose its text.
      in_current_item = IsNewsHeader(line);
    } else if (IsNewsHeader(line)) {
      const std::optional<NewsHeader> header = ParseNewsHeader(line);
      if (!header) return std::nullopt;
      const std::optional<int> day = header->DayNumber();
      // An item whose date cannot be read is kept. Text lines follow the last header; those
      // between the colours and the first header are dropped.
      in_current_item = !day || *day >= oldest_day;
    }
    if (is_colour_line || in_current_item) kept.push_back(line);
  }
  return kept;
}

Status ReplaceLines(const std::string& path, const Lines& lines) {
  auto file = TextWriter::Open(path, OpenMode::kReplace);
  if (!file) return file.error();
  for (const std::string& line : lines) file->Line(line);
  return file->Close();
}

NewsTally Purge(const Suite& suite) {
  const std::string path = suite.File(NewsBaseName(suite.config) + ".TXT");
  if (!FileExists(path)) return {WarnOfMissingNews(suite, path)};
  const Result<Lines> lines = LoadTextFile(path);
  if (!lines) return {LogFailure(suite, lines.error())};

  // With news_days at 30, an item of 30 days ago stays and one of 31 goes. A negative setting
  // counts as 0.
  const int oldest_day = TodayAsDays() - std::max<int>(suite.config.news_days, 0);
  const std::optional<Lines> kept = CurrentLines(*lines, oldest_day);
  if (!kept) return {WarnAboutNews(StatusText("ERROR: No date specified!")), lines->size()};
  // Lines are left out but not altered, so equal counts mean equal contents.
  const Status written = kept->size() == lines->size() ? Status() : ReplaceLines(path, *kept);
  if (!written) return {LogFailure(suite, written.error()), lines->size()};
  return {Outcome::kDone, lines->size(), kept->size()};
}

}  // namespace

Outcome PurgeNews(const JobRequest& request) {
  const Suite& suite = request.suite;
  WriteLog(suite, suite.Text(msg::kNewsPurgeStarted), Echo::kYes);
  Outcome outcome = LogNewsTally(suite, Purge(suite), msg::kNewsPurgeEnded);
  return outcome |= MakeNewsScreens(request);
}

}  // namespace kestov
