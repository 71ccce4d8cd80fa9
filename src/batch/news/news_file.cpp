/*
 * Reads the headers of the news file and reports on passes over it, for the purge and the screens
 * alike. ParseNewsHeader() keeps the date as it was written; DayNumber() and ShownDate() expand it
 * with InFull() when they are asked. The reporting functions return an Outcome, so that a caller
 * can report and return in one statement.
 */
#include "batch/news/news_file.h"

#include <algorithm>

#include "primitives/keyboard.h"
#include "primitives/numbers.h"
#include "primitives/screen.h"
#include "shared/log.h"

namespace kestov {
namespace {

constexpr int kShortDateLength = 8;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// "5-3-98" becomes "05-03-1998", and "*TODAY" today's date.
std::string InFull(std::string_view written) {
  std::string date = StrTrim(written);
  if (EqualNoCase(date, "*TODAY")) return LongDate(Today());
  // Each hyphen is looked for where a one-digit day or month would put it: "5-3-98" becomes
  // "05-3-98" and then "05-03-98". The second test counts on the first having run.
  if (date.find('-') == 1) date.insert(0, 1, '0');
  if (date.find('-', 3) == 4) date.insert(3, 1, '0');
  if (std::ranges::count_if(date, IsDigit) == 6) {
    // Six digits mean a year of two, so the century goes in before the last two characters: 98
    // gives 1998 / 100 = 19.
    const std::size_t year = date.size() - 2;
    date.insert(year, Concat(FullYear(WholeValue(date.substr(year))) / 100));
  }
  return date;
}

}  // namespace

std::string NewsBaseName(const KestovConfig& config) {
  const std::string name = config.news_name.text();
  return IsPlainFileName(name) && FileNameValid(name + ".TXT") ? name : "NEWS";
}

std::optional<int> NewsHeader::DayNumber() const { return DateDmyToDays(InFull(date)); }

std::string NewsHeader::ShownDate() const {
  if (!DayNumber()) return Fit(date, kShortDateLength);
  std::string digits = InFull(date);
  std::erase_if(digits, [](char c) { return !IsDigit(c); });
  return ShortDate(FromDdmmyyyy(WholeValue(digits)));
}

std::optional<NewsHeader> ParseNewsHeader(std::string_view line) {
  const std::size_t date_end = line.find('/', 1);
  if (!IsNewsHeader(line) || date_end == std::string_view::npos) return std::nullopt;
  // Blanks go first, so that a closing "/" in front of them is still found: "/5-3-98/New door/ "
  // has the title "New door".
  std::string title = TrimRight(line.substr(date_end + 1));
  if (title.ends_with('/')) title.pop_back();
  return NewsHeader{std::string(line.substr(1, date_end - 1)), title};
}

Outcome LogNewsTally(const Suite& suite, const NewsTally& tally, MessageId closing) {
  WriteLog(suite,
           StatusText("NEWS: ", tally.lines_read, " lines read, ", tally.lines_written,
                      " lines written to news files"),
           Echo::kYes);
  WriteLog(suite, suite.Text(closing), Echo::kYes);
  return tally.outcome;
}

Outcome WarnAboutNews(std::string_view line) {
  PrintLine(line);
  TonePlay(Tune::kWarning);
  return Outcome::kFailed;
}

Outcome WarnOfMissingNews(const Suite& suite, std::string_view name) {
  // A board without news has nothing to make, which is no failure of the night.
  WriteLog(suite, Concat("! Unable to locate news file '", name, '\''), Echo::kYes);
  TonePlay(Tune::kWarning);
  return Outcome::kDone;
}

}  // namespace kestov
