/*
 * Shows the daily user counts of one month at a time, in total and by age band. The days and the
 * index of months come from two files, and without records in both there are no figures to show.
 * ShowMonth starts at the record that the index gives for the month and places each day by its
 * date, so days without a record stay blank. The keys step through the months, while the summary
 * and the export cover all recorded days.
 */
#include "config/history/user_history.h"

#include "config/history/history_display.h"
#include "primitives/numbers.h"
#include "shared/help.h"

namespace kestov {
namespace {

constexpr std::string_view kExportFile = "KSTVUSER.ASC";
constexpr Rect kFirstHalf{7, 8, 22, 39};
constexpr Rect kSecondHalf{7, 47, 22, 79};
constexpr int kLongestMonth = 31;

/// Where the figures of a day of the month begin.
Position PlaceOfDay(int day) {
  // Each half has 16 rows: day 16 is on row 22 of the first, and day 17 on row 7 of the second,
  // since (17 - 1) % 16 = 0.
  const Rect half = day <= kFirstHalf.Height() ? kFirstHalf : kSecondHalf;
  return {half.top + (day - 1) % half.Height(), half.left};
}

void DrawScreen(const Suite& suite) {
  constexpr int kAnyLeapYear = 1980;
  const Colour labels = suite.ScreenColour(1);
  DrawScreenFrame(suite, suite.Text(msg::kUserHistoryTitle));
  DrawHistoryLabels(suite, msg::kUserHistoryLabels, msg::kUserHistoryLabelsEnd, {5, 8}, labels);
  DrawSeparator(4, labels);
  const int days = MonthLength(kAnyLeapYear, Today().month);
  for (int day = 1; day <= days; ++day) {
    const Position at = PlaceOfDay(day);
    ScreenPrintAt(StrFormatNumber(day, "##"), at.row, at.column - 3, labels);
  }
  ScreenPrintAt(suite.Text(msg::kUserHistoryHeader), 3, 3, suite.ScreenColour(4));
}

std::string MonthName(const Suite& suite, int month) {
  constexpr int kNamesPerMessage = 6;
  constexpr int kWidth = 9;
  if (month < 1 || month > 12) return Blanks(kWidth);
  // Each message holds six names: month 8 is in slot 1 of the second, as 7 / 6 = 1 and 7 % 6 = 1.
  return suite.TextSlot(msg::kUserHistoryMonths + (month - 1) / kNamesPerMessage,
                        (month - 1) % kNamesPerMessage, kWidth);
}

void ShowDay(const DayHistoryRecord& day, Position at, Colour colour) {
  ScreenPrintAt(StrFormatNumber(day.users, "#####"), at, colour);
  for (int band = 0; band < kAgeBandCount; ++band) {
    ScreenPrintAt(StrFormatNumber(day.users_by_age[band], "####"), at.row, at.column + 8 + 5 * band,
                  colour);
  }
}

void ShowMonth(const Suite& suite, const DayHistory& days, const HistIndexRecord& month) {
  const Colour figures = suite.ScreenColour(2);
  ScreenClearRegion(kFirstHalf, suite.ScreenColour(1));
  ScreenClearRegion(kSecondHalf, suite.ScreenColour(1));
  ScreenPrintAt(MonthName(suite, month.month), 3, 19, figures);
  ScreenPrintAt(Fit(Concat(month.year), 6), 3, 29, figures);
  ScreenPrintAt(Fit(Concat(days.Count()), 6), 3, 70, figures);

  // The days of a month are expected to stand together in the file, so the first day of another
  // month ends the loop. After the last record, the null from Find does.
  for (int number = month.first_record; const DayHistoryRecord* day = days.Find(number); ++number) {
    const Date date = FromDdmmyyyy(day->date);
    if (date.month != month.month) break;
    // Day 0 would be placed on row 6, above the part that is cleared.
    if (date.day >= 1 && date.day <= kLongestMonth) ShowDay(*day, PlaceOfDay(date.day), figures);
  }
}

std::string ExportLine(const DayHistoryRecord& day) {
  // The commas go between the numbers, so unlike the export of the calls this line does not end
  // with one.
  std::string line = ExportedNumber(day.users);
  for (const int users : day.users_by_age) line += ',' + ExportedNumber(users);
  return line;
}

/// The lowest, the highest and the average of the daily figures that it is given.
class Spread {
 public:
  void Add(int value) {
    // The first figure is taken as it is, because the 0 that lowest_ starts with would otherwise
    // win. After 5, 3 and 10 the lowest is 3 and the average 6.
    lowest_ = days_ == 0 ? value : std::min(lowest_, value);
    highest_ = std::max(highest_, value);
    total_ += value;
    ++days_;
  }

  double Average() const { return Quotient(total_, days_); }

  void Show(int row, auto average, Colour colour) const {
    if (days_ == 0) return;
    ScreenPrintAt(StrFormatNumber(lowest_, "#####"), row, 41, colour);
    ScreenPrintAt(StrFormatNumber(highest_, "#####"), row, 48, colour);
    ScreenPrintAt(StrFormatNumber(average, "#####"), row, 56, colour);
  }

 private:
  int lowest_ = 0;
  int highest_ = 0;
  std::int64_t total_ = 0;
  int days_ = 0;
};

void ShowSummary(const Suite& suite, const DayHistory& days) {
  constexpr int kFirstBandRow = 10;
  constexpr int kUsersRow = 16;
  const Colour labels = suite.ScreenColour(4);
  const Popup box(suite.Text(msg::kUserSummaryTitle), BoxAt(48, 10, 17, 8), labels);
  // One message supplies three captions, cut out by position: its first five characters, a part
  // from column 6 and its last fifteen characters. A changed text has to keep these places.
  const std::string words = suite.PaddedText(msg::kUserSummaryLabels);
  ScreenPrintAt(Columns(words, 6, 23), 9, 37, labels);

  for (int band = 0; band < kAgeBandCount; ++band) {
    const std::string ages = suite.TextSlot(msg::kUserSummaryBands, band, 7);
    ScreenPrintAt(Concat(Left(words, 5), ' ', band + 1, ": ", ages), kFirstBandRow + band, 19,
                  labels);
    Spread spread;
    for (const DayHistoryRecord& day : days) {
      // Days without users in the band do not count, whereas the total further down takes in all
      // days: figures of 10, 0 and 20 average 15 here and would average 10 there, with 0 as the
      // lowest.
      if (day.users_by_age[band] > 0) spread.Add(day.users_by_age[band]);
    }
    spread.Show(kFirstBandRow + band, Round(spread.Average()), suite.ScreenColour(2));
  }

  ScreenPrintAt(Right(words, 15), kUsersRow, 20, labels);
  Spread users;
  for (const DayHistoryRecord& day : days) users.Add(day.users);
  users.Show(kUsersRow, users.Average(), suite.ScreenColour(2));
  ShowStatusLine(suite.Text(msg::kPressAnyKey));
  WaitKey();
}

}  // namespace

void DisplayUserHistory(const Suite& suite) {
  DrawScreen(suite);
  const DayHistory days = LoadHistoryOrSay<DayHistoryRecord>(
      suite, kDayHistoryFile, msg::kHistoryNone, {Unit::kDispuser, 32, 168});
  if (days.empty()) return;
  const auto months = LoadHistoryOrSay<HistIndexRecord>(
      suite, kHistoryIndexFile, msg::kUserHistoryNoIndex, {Unit::kDispuser, 34});
  if (months.empty()) return;

  for (int current = months.Count();;) {
    ShowMonth(suite, days, months[current - 1]);
    ShowDayHistoryKeys(suite, days, msg::kUserHistoryKeys);
    switch (const Key key = WaitKey()) {
      case key::kEsc: return;
      case key::F(1): ShowHelp(suite, topic::kUserHistory, suite.ScreenColour(2)); break;
      case key::F(2): ShowSummary(suite, days); break;
      case key::Alt('E'): ExportDayHistory(suite, days, kExportFile, ExportLine); break;
      default: current = StepThroughHistory(key, current, months.Count());
    }
  }
}

}  // namespace kestov
