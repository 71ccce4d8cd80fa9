/*
 * Shows the flags as a list with a "Yes/No" column beside it and changes them in place until Esc.
 * The labels are all read before the pop-up opens, and the caller's array is written at each
 * Enter, so Esc keeps the changes already made.
 */
#include "areas/message_areas/status_flags.h"

#include "shared/paged_list.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr Rect kFrame = BoxAt(20, kStatusFlagCount + 2, 45, 7);
constexpr Rect kLabels{kFrame.top + 1, 47, kFrame.bottom - 1, 60};
constexpr int kValueColumn = 61;

std::vector<std::string> LoadLabels(const Suite& suite) {
  constexpr Statement kOnLabels{Unit::kMsetstat, 5, 14};
  const std::string path = suite.File(kToolsLanguageFile);
  const Messages messages(path, kOnLabels);
  std::vector<std::string> labels;
  for (int flag = 0; flag < kStatusFlagCount; ++flag) {
    const auto label = messages.ReadLangMessage(tool_msg::kStatusFlagLabels + flag);
    // The next line dereferences label, so this call must not return.
    if (!label) ReportFileError({DosErrorCode::kInputPastEnd, path}, kOnLabels);
    labels.push_back(*label);
  }
  return labels;
}

}  // namespace

void EditStatusFlags(const Suite& suite, StatusFlags& flags) {
  const std::vector<std::string> labels = LoadLabels(suite);
  const Colour plain = suite.ScreenColour(3);
  const Popup box("Status Flags", kFrame, plain);
  // The list's callback holds a reference to labels, so labels has to outlive the list. List lines
  // count from 1, the labels and flags from 0.
  PagedList list({kLabels, plain, plain, suite.ScreenColour(4)}, kMenuRules, kStatusFlagCount,
                 [&labels](int line) { return labels[line - 1]; });
  for (;;) {
    // The values stand outside the list's own area and are printed again on each pass, which is
    // how a switched flag becomes visible.
    for (int line = 1; line <= kStatusFlagCount; ++line) {
      ScreenPrintAt(YesNo(flags[line - 1]), list.ScreenRowOf(line), kValueColumn, plain);
    }
    const Key key = list.Browse();
    if (key == key::kEsc) return;
    bool& flag = flags[list.current() - 1];
    if (key == key::kEnter) flag = !flag;
  }
}

}  // namespace kestov
