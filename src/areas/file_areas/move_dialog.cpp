#include "areas/file_areas/move_dialog.h"

#include "areas/file_areas/area_move.h"
#include "areas/file_areas/area_search.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

void RefuseTarget(const Suite& suite) {
  const Popup box({9, 11, 11, 70}, BoxStyle::kSingle, colour::kYellowOnRed);
  ScreenPrintAt(' ' + suite.Text(msg::kFileAreaTargetInUse) + ' ', 10, 12, colour::kYellowOnRed);
  TonePlay(Tune::kRefused);
  WaitKey();
}

std::optional<int> PickUnusedArea(FileAreaContext& context, int start) {
  std::optional<int> area = PickFileArea(context, start);
  while (area && context.reader.Record(*area).value_or(HostFileArea{}).InUse()) {
    RefuseTarget(context.suite);
    area = PickFileArea(context, *area);
  }
  return area;
}

void Tell(std::string_view text, Tune tune) {
  ShowStatusLine(text);
  TonePlay(tune);
  WaitKey();
}

}  // namespace

std::string RunFileAreaMove(FileAreaContext& context, int source) {
  const Suite& suite = context.suite;
  const std::optional<int> target = PickUnusedArea(context, source);
  if (!target || target == source) return "";

  ShowStatusLine(suite.Text(msg::kFileAreaMoving));
  ScreenRefresh();
  const FileAreaMoveResult result = MoveFileArea(suite, context.file_base, source, *target);

  // Said only now, so that a move never stands half done while it waits for a key.
  if (result.had_no_header) Tell(suite.Text(msg::kFileAreaHasNoHeader), Tune::kRefused);
  if (result.backed_up_header) Tell(suite.Text(msg::kFileAreaHeaderBackedUp), Tune::kQuestion);
  if (result.had_no_header) Tell(suite.Text(msg::kFileAreaMovedWithoutFiles), Tune::kWarning);
  if (result.moved && result.tidied) return "";

  TonePlay(Tune::kRefused);
  if (result.moved) return "Moved, but left behind: " + Describe(result.tidied.error());
  if (result.tidied) return "Not moved: " + Describe(result.moved.error());
  return "Half moved, check both areas: " + Describe(result.tidied.error());
}

}  // namespace kestov
