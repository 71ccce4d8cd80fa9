/*
 * Totals the files of the file base area by area and shows the sums after the last one.
 * ScanFileBase draws the screen, lets AskGroups settle the groups, loads the area table and hands
 * the area numbers from 1 to the host's maximum to CountArea. That function reads the statistics
 * of one area and adds them to the shared Totals, which ShowProgress shows during the run and
 * ShowTotals at its end. Esc at the group choice or at an error box ends the screen without
 * totals.
 */
#include "areas/file_tools/group_statistics.h"

#include <algorithm>

#include "areas/file_tools/tool_screen.h"
#include "shared/file_base.h"
#include "shared/pickers.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr Rect kPanels[] = {BoxAt(45, 3, 5, 3), BoxAt(45, 3, 5, 8), BoxAt(17, 8, 55, 3),
                            BoxAt(67, 9, 5, 13)};

// Several labels are cut from one message: columns 20 to 38 of the total labels go to row 15. Rows
// 14 to 20 at column 7 name the figures of ShowTotals, so both have to keep the same order.
constexpr FileToolLabel kLabels[] = {
    {msg::kGroupStatsPanelLabels, 1, 7, {4, 7}},    {msg::kGroupStatsPanelLabels, 11, 19, {4, 59}},
    {msg::kGroupStatsPanelLabels, 20, 24, {7, 61}}, {msg::kGroupStatsPanelLabels, 25, 33, {9, 7}},
    {msg::kGroupStatsTotalLabels, 1, 19, {14, 7}},  {msg::kGroupStatsTotalLabels, 20, 38, {15, 7}},
    {msg::kGroupStatsTotalLabels, 39, 57, {16, 7}}, {msg::kGroupStatsTotalLabels, 58, 76, {17, 7}},
    {msg::kGroupStatsMoreLabels, 1, 19, {18, 7}},   {msg::kGroupStatsMoreLabels, 20, 38, {19, 7}},
    {msg::kGroupStatsMoreLabels, 39, 57, {20, 7}},  {msg::kGroupStatsMoreLabels, 58, 76, {14, 43}},
};

struct Totals {
  AreaFileStats sums;
  int areas = 0;
  int areas_without_headers = 0;
  std::int64_t files_of_last_area = 0;

  void Add(const AreaFileStats& area) {
    ++areas;
    files_of_last_area = area.files;
    // An empty area still counts in `areas`, and so in the average per area, but it must not touch
    // the smallest size.
    if (area.files == 0) return;
    // The first area with files sets the smallest size, because the initial zero would win every
    // comparison. With 500 and then 200 bytes it becomes 500, then 200. It depends on `sums.files`
    // being raised only afterwards.
    sums.smallest_bytes =
        sums.files == 0 ? area.smallest_bytes : std::min(sums.smallest_bytes, area.smallest_bytes);
    sums.largest_kilobytes = std::max(sums.largest_kilobytes, area.largest_kilobytes);
    sums.files += area.files;
    sums.kilobytes += area.kilobytes;
    sums.downloads += area.downloads;
  }
};

void ShowSelection(std::string_view text, Colour colour) {
  ScreenPrintAt(Fit(text, 33), 4, 16, colour);
}

void DrawScreen(const Suite& suite) {
  DrawFileToolBackdrop(suite.Text(msg::kGroupStatsTitle));
  for (const Rect& frame : kPanels) {
    DrawTitledPanel("", frame);
    DrawShadow(frame);
  }
  DrawFileToolLabels(suite, kLabels, colour::kWhite);
  for (int row = 15; row <= 20; ++row) {
    ScreenPrintAt(suite.Text(msg::kGroupStatsFiller), row, 43, colour::kDarkGrey);
  }
  ShowSelection("All groups", colour::kGrey);
  ShowStatusLine(suite.Text(msg::kGroupStatsKeys));
}

/// Nothing after Esc.
std::optional<FileGroupSet> AskGroups(const Suite& suite) {
  // Enter without a choice therefore counts all groups, as the screen says from the start.
  FileGroupSet groups = AllFileGroups();
  for (Key key = WaitKey(); key != key::kEnter; key = WaitKey()) {
    if (key == key::kEsc) return std::nullopt;
    if (key != key::Alt('S')) continue;
    TickFileGroups(suite, {2, 38}, groups);
    ShowSelection(DescribeFileGroups(groups), suite.ScreenColour(2));
  }
  return groups;
}

void ShowProgress(const Totals& totals, Colour colour) {
  ScreenPrintAt(StrFormatNumber(totals.areas_without_headers, "  ##### "), 5, 60, colour);
  ScreenPrintAt(StrFormatNumber(totals.files_of_last_area, " ###### "), 8, 60, colour);
}

Status CountArea(const HostFileArea& area, const std::string& header_path,
                 const FileGroupSet& groups, Totals& totals) {
  // Tested before the group, so the count of missing header files also covers areas outside the
  // selection.
  if (!FileExists(header_path)) {
    ++totals.areas_without_headers;
    return {};
  }
  ScreenPrintAt(Fit(area.name.text(), area.name.kWidth), 9, 17, colour::kGrey);
  if (!IsGroupSelected(area.group, groups)) return {};
  const Result<AreaFileStats> stats = GetAreaFileStats(header_path);
  // The totals are still untouched here, so an area that fails is in none of the sums.
  if (!stats) return stats.error();
  totals.Add(*stats);
  return {};
}

void ShowTotals(const Totals& totals) {
  const AreaFileStats& sums = totals.sums;
  // Shown from row 14 downwards in this order. With 300 kb in 3 files over 2 areas, one of them
  // empty, the averages are 100 kb a file and 150 kb an area.
  const std::pair<std::int64_t, std::string_view> figures[] = {
      {sums.files, ""},
      {sums.kilobytes, " kb"},
      {totals.areas, ""},
      {sums.largest_kilobytes, " kb"},
      {sums.smallest_bytes, " bytes"},
      {Round(Quotient(sums.kilobytes, sums.files)), " kb"},
      {Round(Quotient(sums.kilobytes, totals.areas)), " kb"},
  };
  int row = 14;
  for (const auto& [figure, unit] : figures) {
    ScreenPrintAt(Concat(StrFormatNumber(figure, "##########"), unit), row++, 27, colour::kGrey);
  }
  ScreenPrintAt(StrFormatNumber(sums.downloads, "######"), 14, 63, colour::kGrey);
}

}  // namespace

void ScanFileBase(const Suite& suite, const HostVersion& host, const HostPaths& paths) {
  DrawScreen(suite);
  const std::optional<FileGroupSet> groups = AskGroups(suite);
  if (!groups) return;
  const auto areas = LoadRecords<HostFileArea>(suite.HostFile(kFileAreasFile));
  if (!areas) {
    const bool missing = areas.code() == DosErrorCode::kFileNotFound;
    ShowMessageBox(missing ? suite.Text(msg::kNoFileAreasFile) : Describe(areas.error()));
    return;
  }

  Totals totals;
  for (int number = 1; number <= host.max_file_areas; ++number) {
    const Status counted = CountArea(areas->OrEmpty(number),
                                     BuildAreaHeaderPath(paths.file_base, number), *groups, totals);
    // Any key but Esc goes on with the next area.
    if (!counted && ShowMessageBox(Describe(counted.error())) == key::kEsc) return;
    ShowProgress(totals, suite.ScreenColour(4));
  }
  ShowTotals(totals);
  ShowStatusLine(suite.Text(msg::kGroupStatsDone));
  KeyWaitFresh();
}

}  // namespace kestov
