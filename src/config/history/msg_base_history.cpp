/*
 * Shows the history record of one message area at a time and lets the sysop move between the
 * areas. DisplayMsgBaseHistory loads the records once and keeps the number of the current one,
 * which the keys change directly or through the picker. F2 opens a grid of the area's counts by
 * day and month, and F4 hands all records to the query for empty areas. The values and the key
 * line are drawn again on each turn of the loop, so these side trips need not restore them.
 */
#include "config/history/msg_base_history.h"

#include "config/history/empty_areas.h"
#include "config/history/history_display.h"
#include "primitives/numbers.h"
#include "shared/help.h"
#include "shared/pickers.h"

namespace kestov {
namespace {

using AreaHistories = Records<MsgAreaHistory>;

constexpr std::string_view kUndefined = "[Undefined]";
constexpr Rect kValues{3, 31, 22, 79};

constexpr Rect kGrid{4, 2, 22, 79};
constexpr int kMonths = 12;
constexpr int kMonthWidth = 6;
// The grid has 19 rows, so the last top day is 31 - 19 + 1 = 13, and rows 4 to 22 then show days
// 13 to 31.
constexpr int kLastTopDay = 31 - kGrid.Height() + 1;

void Help(const Suite& suite) { ShowHelp(suite, topic::kMsgBaseHistory, suite.ScreenColour(2)); }

std::string DateText(int yyyymmdd) { return yyyymmdd == 0 ? "" : IsoDate(FromYyyymmdd(yyyymmdd)); }

/// In the history, all four parts of an address are unsigned.
std::string UplinkText(const NodeAddress& uplink) {
  // Zone 0 means that there is no uplink to show.
  if (uplink.zone == 0) return "";
  // The casts keep high numbers from printing as negative: a stored -1 prints as 65535. A point of
  // 0 is left out together with its dot.
  const auto point = static_cast<std::uint16_t>(uplink.point);
  return Concat(static_cast<std::uint16_t>(uplink.zone), ':', uplink.net, '/', uplink.node,
                point == 0 ? "" : Concat('.', point));
}

void ShowArea(const Suite& suite, const MsgAreaHistory& area, int number) {
  const std::pair<int, std::string> rows[] = {
      {4, area.identity.empty() ? std::string(kUndefined) : Left(area.identity.text(), 43)},
      {6, Concat(area.area)},
      {7, Concat(area.previous_area)},
      {9, Concat(area.messages)},
      {10, Concat(area.most_messages)},
      {11, DateText(area.updated)},
      {13, DateText(area.empty_since)},
      {14, Concat(area.empty_runs)},
      {16, UplinkText(area.uplink)},
      {18, Concat(area.export_links)},
      {20, Concat(number)},
  };
  const Colour values = suite.ScreenColour(2);
  ScreenClearRegion(kValues, suite.ScreenColour(3));
  for (const auto& [row, text] : rows) ScreenPrintAt(text, row, kValues.left, values);
  if (area.previous_area > 0) ScreenPrintAt("Area has been moved at least once", 7, 41, values);
}

std::string PickerLine(const MsgAreaHistory& area, int number) {
  const bool undefined = area.marks.Has(HistoryMark::kUndefined) || area.identity.empty();
  return Concat(StrFormatNumber(number, "##### "),
                undefined ? Fit(kUndefined, 33) : Fit(area.identity.text(), 33),
                StrFormatNumber(area.messages, " ##### "));
}

std::optional<int> PickRecord(const Suite& suite, const AreaHistories& areas) {
  // Areas that the host has gained since the last history run have no record yet.
  const int count = std::min<int>(suite.config.max_message_areas, areas.Count());
  return PickArea(
      suite, AreaKind::kMessages, count, 1,
      [&areas](int number) { return PickerLine(areas[number - 1], number); },
      [&suite] { Help(suite); });
}

void DrawGridRows(const Suite& suite, const MsgAreaHistory& area, int top_day) {
  const std::string month_lengths = suite.Text(msg::kMonthLengths);
  const int year = Today().year;
  for (int row = kGrid.top, day = top_day; row <= kGrid.bottom; ++row, ++day) {
    ScreenPrintAt(StrFormatNumber(day, "##"), row, 3, suite.ScreenColour(3));
    for (int month = 1; month <= kMonths; ++month) {
      const int slot = DayOfYearIndex({year, month, day}, month_lengths);
      // The slot is read when the month has such a day. For 30 February a count of 0 is used
      // instead, so that no other date's figure can appear there.
      const int count = day <= MonthLength(year, month) ? int{area.messages_by_day[slot]} : 0;
      ScreenPrintAt(StrFormatNumber(count, "#####"), row, kMonthWidth * month,
                    suite.ScreenColour(2));
    }
  }
}

void ShowCountGrid(const Suite& suite, const MsgAreaHistory& area) {
  const SavedRegion screen(kWholeScreen);
  DrawScreenFrame(suite, "Message base area history summary");
  for (int month = 1; month <= kMonths; ++month) {
    // The names of 3 letters end where the counts of 5 places do: January's begin in columns 8 and
    // 6, and both end in 10.
    ScreenPrintAt(suite.TextSlot(msg::kMonthNames, month - 1, 3), 3, kMonthWidth * month + 2,
                  suite.ScreenColour(3));
  }
  ShowStatusLine(suite.Text(msg::kMsgHistoryScrollKeys));
  for (int top_day = 1;;) {
    DrawGridRows(suite, area, top_day);
    switch (WaitKey()) {
      case key::kEsc: return;
      case key::kUp:
      case key::kPgUp: top_day = std::max(top_day - 1, 1); break;
      case key::kDown:
      case key::kPgDn: top_day = std::min(top_day + 1, kLastTopDay); break;
      case key::F(1): Help(suite); break;
      default: break;
    }
  }
}

}  // namespace

void DisplayMsgBaseHistory(const Suite& suite) {
  DrawScreenFrame(suite, "Kestov v1.04 Message Base History");
  DrawHistoryLabels(suite, msg::kMsgHistoryLabels, msg::kMsgHistoryLabelsEnd, {4, 3},
                    suite.ScreenColour(3));
  const AreaHistories areas = LoadHistoryOrSay<MsgAreaHistory>(
      suite, kMsgHistoryFile, msg::kHistoryNone, {Unit::kDspmhst, 12, 331});
  // The loop needs at least one record, for the index and for the remainder by Count().
  if (areas.empty()) return;

  // Lives as long as the display, so that the next F4 offers the last answer again.
  std::string empty_runs;
  for (int current = 1;;) {
    ShowArea(suite, areas[current - 1], current);
    ShowStatusLine(suite.Text(msg::kMsgHistoryKeys));
    switch (WaitKey()) {
      case key::kEsc: return;
      case key::kUp:
      case key::kPgUp: current = current > 1 ? current - 1 : areas.Count(); break;
      case key::kDown:
      // Wraps round: of 5 areas, 4 leads to 5, and 5 to 5 % 5 + 1 = 1.
      case key::kPgDn: current = current % areas.Count() + 1; break;
      case key::kHome: current = 1; break;
      case key::kEnd: current = areas.Count(); break;
      // A pick that gives no number leaves the current area as it is.
      case key::Alt('P'): current = PickRecord(suite, areas).value_or(current); break;
      case key::F(1): Help(suite); break;
      case key::F(2): ShowCountGrid(suite, areas[current - 1]); break;
      case key::F(4): QueryEmptyAreas(suite, areas, empty_runs); break;
      default: break;
    }
  }
}

}  // namespace kestov
