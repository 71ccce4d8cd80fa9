/*
 * Shows the calls and minutes of one recorded day at a time, by node and by speed. The frame and
 * the labels are drawn once; after that the loop in DisplayCallHistory keeps the number of the
 * current day and has ShowDay replace the figures after a key. F2 passes the loaded days on to the
 * summary, and Alt-E writes them to a file, with ExportLine making the lines.
 */
#include "config/history/call_history.h"

#include <numeric>

#include "config/history/call_summary.h"
#include "primitives/numbers.h"
#include "shared/help.h"

namespace kestov {
namespace {

constexpr std::string_view kExportFile = "KSTVCALL.ASC";
constexpr int kNodesShown = 8;
constexpr int kFirstSpeedRow = 13;
constexpr int kSpeedRows = 8;

constexpr Rect kFigureRegions[] = {{6, 10, 7, 79}, {13, 10, 20, 39}, {13, 54, 20, 79}};

void DrawScreen(const Suite& suite) {
  const Colour labels = suite.ScreenColour(1);
  DrawScreenFrame(suite, suite.Text(msg::kCallHistoryTitle));
  DrawHistoryLabels(suite, msg::kCallHistoryLabels, msg::kCallHistoryLabelsEnd, {5, 3}, labels);
  DrawSeparator(4, labels);
  DrawSeparator(8, labels);
  ScreenPrintAt(suite.Text(msg::kCallHistoryHeader), 3, 3, suite.ScreenColour(4));
}

// Leaves out element 0 and ends after node 8, as the screen does. The sum is an int, so it can
// exceed the range of one counter.
int TotalOfNodesShown(const std::array<SignedWord, kNodeCount>& by_node) {
  return std::accumulate(&by_node[1], &by_node[kNodesShown + 1], 0);
}

std::string WeekdayAndDate(const Date& date) {
  const std::optional<int> day = DateToDays(date);
  return Concat(day ? WeekdayAbbrev(WeekdayOfDays(*day)) : "???", ", ", LongDate(date));
}

void ShowHeader(const DayHistoryRecord& day, int number, Colour colour) {
  ScreenPrintAt(Fit(WeekdayAndDate(FromDdmmyyyy(day.date)), 15), 3, 14, colour);
  ScreenPrintAt(Fit(Concat(number), 6), 3, 40, colour);
  ScreenPrintAt(Fit(Concat(TotalOfNodesShown(day.calls.calls_by_node)), 6), 3, 56, colour);
  ScreenPrintAt(Fit(Concat(TotalOfNodesShown(day.calls.minutes_by_node)), 6), 3, 70, colour);
}

void ShowCounters(const CallCounters& counters, Colour colour) {
  // Zeros stay blank, which relies on ShowDay having cleared the figures of the day before.
  const auto show = [colour](int value, int row, int column) {
    if (value > 0) ScreenPrintAt(StrFormatNumber(value, "#####"), row, column, colour);
  };
  for (int node = 1; node <= kNodesShown; ++node) {
    show(counters.calls_by_node[node], 6, 8 * node + 2);
    show(counters.minutes_by_node[node], 7, 8 * node + 2);
  }

  // The percentages of the speeds are taken of this sum of the nodes' minutes: 30 minutes of 120
  // print as 25.00.
  const int all_minutes = TotalOfNodesShown(counters.minutes_by_node);
  for (int speed = 0; speed < kSpeedCount; ++speed) {
    // Speeds 0 to 7 fill the left half and later ones the right: speed 8 has remainder 0 and so
    // starts again on row 13, at column 56.
    const int row = kFirstSpeedRow + speed % kSpeedRows;
    const int column = speed < kSpeedRows ? 17 : 56;
    const int minutes = counters.minutes_by_speed[speed];
    show(counters.calls_by_speed[speed], row, column);
    show(minutes, row, column + 10);
    if (minutes > 0) {
      ScreenPrintAt(StrFormatNumber(Quotient(100.0 * minutes, all_minutes), "###.##"), row,
                    column + 15, colour);
    }
  }
}

void ShowDay(const Suite& suite, const DayHistoryRecord& day, int number) {
  for (const Rect region : kFigureRegions) ScreenClearRegion(region, suite.ScreenColour(1));
  ShowHeader(day, number, suite.ScreenColour(2));
  ShowCounters(day.calls, suite.ScreenColour(3));
}

// Unlike the screen, the export has every element of the four arrays, node 0 included, and writes
// zeros too. Each number is followed by a comma, the last one as well.
std::string ExportLine(const DayHistoryRecord& day) {
  std::string line;
  const auto add = [&line](const auto& counters) {
    for (const int counter : counters) line += ExportedNumber(counter) + ',';
  };
  add(day.calls.calls_by_speed);
  add(day.calls.minutes_by_speed);
  add(day.calls.minutes_by_node);
  add(day.calls.calls_by_node);
  return line + ' ';
}

}  // namespace

void DisplayCallHistory(const Suite& suite) {
  DrawScreen(suite);
  const DayHistory days = LoadHistoryOrSay<DayHistoryRecord>(
      suite, kDayHistoryFile, msg::kHistoryNone, {Unit::kDispcall, 31, 112});
  if (days.empty()) return;
  ShowDayHistoryKeys(suite, days, msg::kCallHistoryKeys);

  // Days are numbered from 1 here, hence the - 1 below, and the display opens on the last record.
  for (int current = days.Count();;) {
    ShowDay(suite, days[current - 1], current);
    switch (const Key key = WaitKey()) {
      case key::kEsc: return;
      case key::F(1): ShowHelp(suite, topic::kCallHistory, suite.ScreenColour(2)); break;
      case key::F(2): ShowCallSummary(suite, days); break;
      case key::Alt('E'): ExportDayHistory(suite, days, kExportFile, ExportLine); break;
      case key::kUp: current = StepThroughHistory(key::kLeft, current, days.Count()); break;
      case key::kDown: current = StepThroughHistory(key::kRight, current, days.Count()); break;
      default: current = StepThroughHistory(key, current, days.Count());
    }
  }
}

}  // namespace kestov
