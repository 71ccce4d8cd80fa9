/*
 * Adds up the calls and minutes of the whole history and shows them on one screen, by node and by
 * speed. TallyUp makes one Tally for each element of a counter array, and ShowNodes and ShowSpeeds
 * print from these, leaving blank what was never above 0. The screen is saved before anything is
 * drawn and comes back when ShowCallSummary returns.
 */
#include "config/history/call_summary.h"

#include "primitives/numbers.h"

namespace kestov {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
constexpr int kFirstSpeedRow = 11;
constexpr int kSpeedRows = 9;

/// One counter over the whole history.
struct Tally {
  std::int64_t total = 0;
  int days = 0;  ///< On which it was above 0.

  double Hours() const { return Quotient(total, kMinutesPerHour); }
  // The share of the days on which the counter was above 0, not of the whole history: 720 minutes
  // over 2 days give 72000 / 2880 = 25. The callers ask for it when `days` is above 0.
  double PercentOfTime() const { return Quotient(100.0 * total, 1.0 * days * kMinutesPerDay); }
};

template <std::size_t N>
std::array<Tally, N> TallyUp(const DayHistory& days,
                             std::array<SignedWord, N> CallCounters::*counters) {
  std::array<Tally, N> tallies;
  for (const DayHistoryRecord& day : days) {
    for (std::size_t index = 0; index < N; ++index) {
      const int value = (day.calls.*counters)[index];
      tallies[index].total += value;
      if (value > 0) ++tallies[index].days;
    }
  }
  return tallies;
}

/// Prints figures by the column in which they end, so that pictures of any width line up.
struct FigurePrinter {
  Colour colour;

  void operator()(auto value, std::string_view mask, int row, int last_column) const {
    // A mask of 6 places that is to end in column 14 starts in column 9.
    ScreenPrintAt(StrFormatNumber(value, mask), row, last_column - StrLength(mask) + 1, colour);
  }
};

void ShowNodes(const DayHistory& days, FigurePrinter print) {
  const auto calls = TallyUp(days, &CallCounters::calls_by_node);
  const auto minutes = TallyUp(days, &CallCounters::minutes_by_node);
  for (int node = 0; node < kNodeCount; ++node) {
    // Node 0 has a column here too: it ends in 14, and node 1 in 21.
    const int column = 14 + 7 * node;
    if (calls[node].days > 0) print(calls[node].total, "######", 4, column);
    if (minutes[node].days == 0) continue;
    print(minutes[node].Hours(), "#####.#", 5, column);
    print(minutes[node].total, "#######", 6, column);
    print(minutes[node].days, "#####", 7, column);
    print(minutes[node].PercentOfTime(), "###.#", 8, column);
  }
}

void ShowSpeeds(const DayHistory& days, FigurePrinter print) {
  const auto calls = TallyUp(days, &CallCounters::calls_by_speed);
  const auto minutes = TallyUp(days, &CallCounters::minutes_by_speed);
  for (int speed = 0; speed < kSpeedCount; ++speed) {
    // Speed 9 starts the right half: row 11 again, with 40 added to the columns.
    const int row = kFirstSpeedRow + speed % kSpeedRows;
    const int margin = speed < kSpeedRows ? 0 : 40;
    if (calls[speed].days > 0) {
      print(calls[speed].total, "######", row, margin + 13);
      print(calls[speed].days, "#####", row, margin + 18);
    }
    if (minutes[speed].days > 0) {
      print(minutes[speed].Hours(), "#####.#", row, margin + 25);
      print(minutes[speed].total, "#######", row, margin + 32);
      print(minutes[speed].PercentOfTime(), "###.#", row, margin + 38);
    }
  }
}

}  // namespace

void ShowCallSummary(const Suite& suite, const DayHistory& days) {
  const SavedRegion screen(kWholeScreen);
  DrawScreenFrame(suite, suite.Text(msg::kCallSummaryTitle));
  DrawHistoryLabels(suite, msg::kCallSummaryLabels, msg::kCallSummaryLabelsEnd, {3, 2},
                    suite.ScreenColour(1));
  ShowNodes(days, {suite.ScreenColour(2)});
  ShowSpeeds(days, {suite.ScreenColour(2)});
  ShowStatusLine(suite.Text(msg::kPressAnyKey));
  WaitKey();
}

}  // namespace kestov
