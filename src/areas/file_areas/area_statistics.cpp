/*
 * Loads the area, path, group and count files whole, works out nine figures from them and shows
 * these beside their labels until a key is pressed. A file that fails to load does not stop the
 * display; its failure appears on the status line instead.
 */
#include "areas/file_areas/area_statistics.h"

#include <algorithm>
#include <array>

#include "primitives/numbers.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

// Top, left, bottom and right. Between the borders in rows 7 and 17 lie nine rows, one for each
// figure.
constexpr Rect kFrame{7, 15, 17, 60};

/// In the order of their labels.
using Figures = std::array<std::string, 9>;

/// A file that cannot be read counts as empty, and the first such failure is kept.
template <typename Record>
Records<Record> LoadOrNote(std::string_view path, Status& first_failure) {
  Result<Records<Record>> records = LoadRecords<Record>(path);
  // A status that is true means no failure so far, so a later error cannot replace the first.
  if (!records && first_failure) first_failure = records.error();
  return std::move(records).ValueOr({});
}

Figures CountFileBase(const FileAreaContext& context, Status& status) {
  const Suite& suite = context.suite;
  const auto areas = LoadOrNote<HostFileArea>(suite.HostFile(kFileAreasFile), status);
  auto paths = LoadOrNote<HostFilePath>(suite.HostFile(kFilePathsFile), status);
  const auto groups = LoadOrNote<HostFileGroup>(suite.HostFile(kFileGroupsFile), status);
  auto counts = LoadOrNote<HostAreaFileCounts>(Concat(context.file_base, kFileCountsFile), status);
  // Path records go by their own number here, so one that two areas share counts once.
  paths.resize(areas.size());
  // Counts beyond the last area are left out of the sum: with 200 areas and 250 counts, the last
  // 50 are dropped.
  counts.resize(areas.size());
  std::int64_t files = 0;
  for (const HostAreaFileCounts& count : counts) files += count;

  const auto figure = [](std::int64_t number) { return StrFormatNumber(number, " #####"); };
  // The test may be a member function or a lambda, since count_if can call either on a record.
  const auto those = [&](const auto& records, auto test) {
    return figure(std::ranges::count_if(records, test));
  };
  // The labels are consecutive messages that are matched by position, so a figure that changes
  // places here ends up beside the wrong label.
  return {
      figure(context.max_areas),
      those(areas, &HostFileArea::InUse),
      figure(groups.Count()),
      those(groups, &HostFileGroup::InUse),
      those(areas, [](const HostFileArea& area) { return area.group == 0; }),
      StrFormatNumber(files, "######"),
      those(paths, &HostFilePath::IsCdRom),
      those(paths, [](const HostFilePath& path) { return path.options.Has(PathOption::kFree); }),
      those(paths, [](const HostFilePath& path) { return !path.password.empty(); }),
  };
}

}  // namespace

Key ShowFileAreaStatistics(const FileAreaContext& context) {
  const Suite& suite = context.suite;
  const Popup box(kFrame, BoxStyle::kDoubleHorizontal, colour::kYellowOnGreen);
  ScreenPrintAt("Analysing filebase . . .", 12, 26, colour::kBlackOnGreen);
  Status status;
  const Figures figures = CountFileBase(context, status);

  // Wipes the waiting message, which stands in the same rows as the figures.
  ScreenClearRegion(kFrame.Inside(), colour::kYellowOnGreen);
  for (int line = 0; line < std::ssize(figures); ++line) {
    const int row = kFrame.Inside().top + line;
    ScreenPrintAt(suite.Text(msg::kFileAreaFigureLabels + line), row, 17,
                  colour::kLightCyanOnGreen);
    ScreenPrintAt(figures[line], row, 53, colour::kWhiteOnGreen);
  }
  ShowStatusLine((status ? "" : Describe(status.error()) + ". ") + suite.Text(msg::kPressAnyKey));
  return WaitKey();
}

}  // namespace kestov
