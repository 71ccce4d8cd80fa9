/*
 * Lists the areas whose count of empty runs reaches a number that the sysop types in.
 * QueryEmptyAreas takes the steps in order: EditThreshold edits the number in a box,
 * EmptyAreaLines turns the matching records into finished lines of text, and BrowseEmptyAreas
 * pages through them until Esc. Esc in the box ends the query before the search.
 */
#include "config/history/empty_areas.h"

#include "primitives/numbers.h"
#include "shared/line_editor.h"
#include "shared/paged_list.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

/// False after Esc.
bool EditThreshold(const Suite& suite, std::string& threshold) {
  constexpr int kHighestOffered = 255;
  const Popup box({10, 17, 12, 65}, BoxStyle::kSingle, colour::kWhiteOnGreen);
  ScreenPrintAt(suite.Text(msg::kMsgHistoryEmptyPrompt), 11, 19, colour::kWhiteOnGreen);
  ShowStatusLine(suite.Text(msg::kMsgHistoryEmptyHint));
  for (;;) {
    const Key key = EditLine(threshold, {{11, 60}, 3, colour::kYellowOnGreen, Accept::kDigits});
    if (key == key::kEnter || key == key::kEsc) return key == key::kEnter;
    if (WholeValue(threshold) > kHighestOffered) threshold = Concat(kHighestOffered);
  }
}

std::string YyMmDd(int yyyymmdd) {
  constexpr int kWidth = 8;
  // 0 stands for no date and gives blanks of the same width, so that what follows stays in line.
  // Otherwise the century is cut off: 1996-03-14 becomes 96-03-14.
  return yyyymmdd == 0 ? Blanks(kWidth) : Right(IsoDate(FromYyyymmdd(yyyymmdd)), kWidth);
}

std::vector<std::string> EmptyAreaLines(const Records<MsgAreaHistory>& areas, int least_runs) {
  std::vector<std::string> lines;
  for (const MsgAreaHistory& area : areas) {
    // Records with an empty identity are left out, however many empty runs they have.
    if (area.empty_runs < least_runs || area.identity.empty()) continue;
    // The first number counts the lines of this list, from 1; the area's own number comes after
    // the name.
    lines.push_back(Concat(StrFormatNumber(std::ssize(lines) + 1, "##### "),
                           Fit(area.identity.text(), 40), StrFormatNumber(area.area, " #####"),
                           StrFormatNumber(area.most_messages, " #####  "),
                           YyMmDd(area.empty_since), "  ", YyMmDd(area.updated)));
  }
  return lines;
}

void BrowseEmptyAreas(const Suite& suite, const std::vector<std::string>& lines) {
  const SavedRegion screen(kWholeScreen);
  DrawScreenFrame(suite, "Display empty message areas");
  ScreenPrintAt(suite.Text(msg::kMsgHistoryEmptyHeading), 3, 2, suite.ScreenColour(1));
  ShowStatusLine(suite.Text(msg::kMsgHistoryScrollKeys));
  TonePlay(Tune::kRefused);
  const Colour text = suite.ScreenColour(2);
  // The list asks for lines from 1, while the vector counts from 0.
  PagedList list({{4, 2, 22, 79}, text, text}, {Arrows::kArePageKeys},
                 static_cast<int>(lines.size()), [&lines](int line) { return lines[line - 1]; });
  while (list.Browse() != key::kEsc) continue;
}

}  // namespace

void QueryEmptyAreas(const Suite& suite, const Records<MsgAreaHistory>& areas,
                     std::string& threshold) {
  if (!EditThreshold(suite, threshold)) return;
  ShowStatusLine(suite.Text(msg::kMsgHistorySearching));
  ScreenRefresh();
  BrowseEmptyAreas(suite, EmptyAreaLines(areas, WholeValue(threshold)));
}

}  // namespace kestov
