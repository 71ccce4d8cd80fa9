/*
 * Carries out a bulk change in a fixed order: the action, the groups and area numbers it covers,
 * the new value, and then one pass through the file. Esc at the areas, or no value, ends the
 * action before the pass. The selection outlives the action, while its prompts start from their
 * own defaults each time, so what is offered and what is in force can differ. The area on the
 * form, with any unsaved edits, serves as the example for the new value.
 */
#include "areas/message_areas/msg_bulk_change.h"

#include <algorithm>

#include "areas/message_areas/msg_area_session.h"
#include "primitives/numbers.h"
#include "shared/paged_list.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

// Offered as the text to edit, and in force only once Enter has taken it.
constexpr std::string_view kAllGroups = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr Colour kDialogColour = colour::kWhiteOnGrey;
constexpr LineField kGroupsField{{5, 42}, 26, kDialogColour, Accept::kLetters, true};
constexpr LineField kFirstField{{6, 44}, 4, kDialogColour, Accept::kDigits};
constexpr LineField kLastField{{6, 61}, 4, kDialogColour, Accept::kDigits};

/// Tab passes over what was typed, so a field that has been left shows what the pass will use.
void ShowInForce(const LineField& field, std::string_view value) {
  ScreenPrintAt(PadRight(value, field.width + 1), field.at, field.colour);
}

Key AskGroups(const Suite& suite, std::string& groups) {
  ShowStatusLine(suite.Text(msg::kMsgBulkGroupsHint));
  std::string text(kAllGroups);
  const Key key = EditUntilStored(text, kGroupsField);
  // Passing over the 26 letters with Tab on the first use leaves the groups empty, and the field
  // is then repainted blank.
  if (key == key::kEnter) groups = text;
  ShowInForce(kGroupsField, groups);
  return key;
}

Key AskFirstArea(const Suite& suite, int& first) {
  ShowStatusLine(suite.Text(msg::kFirstAreaHint));
  std::string text = "1";
  Key key = key::kNone;
  do {
    key = EditUntilStored(text, kFirstField);
  } while (key != key::kEsc && WholeValue(text) < 1);
  if (key == key::kEnter) first = WholeValue(text);
  ShowInForce(kFirstField, Concat(first));
  return key;
}

Key AskLastArea(const Suite& suite, int highest, int& last) {
  ShowStatusLine(suite.Text(msg::kLastAreaHint));
  std::string text = Concat(highest);
  const Key key = EditUntilStored(text, kLastField);
  // With 120 areas, an entry of 9999 becomes 120.
  if (key == key::kEnter) last = std::min(WholeValue(text), highest);
  return key;
}

}  // namespace

MsgBulkChange::MsgBulkChange(const Suite& suite, MsgAreaFile& file)
    : suite_(suite), file_(file), selection_{"", 1, file.highest()} {}

void MsgBulkChange::RunMenu() {
  constexpr Rect kFrame{5, 8, 19, 35};
  constexpr int kLineWidth = 23;
  const auto actions = MsgBulkActions();
  const Popup box(kFrame, BoxStyle::kDouble, suite_.ScreenColour(1));
  const Colour plain = suite_.ScreenColour(3);
  // Made outside the loop, so the menu keeps its current line from one action to the next.
  PagedList menu({kFrame.Inside(), plain, plain, suite_.ScreenColour(4), 1}, kMenuRules,
                 static_cast<int>(actions.size()), [this](int line) {
                   return Fit(suite_.Text(msg::kMsgBulkMenu + (line - 1)), kLineWidth);
                 });
  for (;;) {
    ShowStatusLine(suite_.Text(msg::kChangeMenuKeys));
    const Key key = menu.Browse();
    if (key == key::kEsc) return;
    HandleHotKey(key == key::kEnter ? actions[menu.current() - 1].hot_key : key);
  }
}

void MsgBulkChange::HandleHotKey(Key key) {
  for (const MsgBulkAction& action : MsgBulkActions()) {
    // The search does not stop at a match, so hot keys must be unique or several actions would
    // run.
    if (action.hot_key == key) Run(action);
  }
}

void MsgBulkChange::Run(const MsgBulkAction& action) {
  if (!AskSelection()) return;
  const std::optional<MsgAreaChange> change = action.ask(suite_, action, file_.area());
  if (!change) return;

  ShowStatusLine(Concat("Updating message areas in groups ", selection_.manager_groups));
  // The pass waits for no key, so the message is put on the screen before it starts.
  ScreenRefresh();
  const MsgBulkResult result = file_.ChangeAll(selection_, *change);
  if (!result.status) ReportMsgAreaWrite(suite_, result.status.error());
  // The count is told after a failure as well.
  ShowStatusLine(Concat(result.changed, " Areas changed. Press a key"));
  WaitKey();
}

bool MsgBulkChange::AskSelection() {
  const Popup box({4, 31, 7, 70}, BoxStyle::kSingle, kDialogColour);
  ScreenPrintAt(" Groups:", 5, 32, kDialogColour);
  ScreenPrintAt(" From Area:         To Area:", 6, 32, kDialogColour);
  for (;;) {
    // Esc in a later field does not undo the parts that were already taken with Enter.
    if (AskGroups(suite_, selection_.manager_groups) == key::kEsc) return false;
    if (AskFirstArea(suite_, selection_.first) == key::kEsc) return false;
    const Key key = AskLastArea(suite_, file_.highest(), selection_.last);
    // Any other key, such as Tab, goes round to the groups again.
    if (key == key::kEnter || key == key::kEsc) return key == key::kEnter;
  }
}

}  // namespace kestov
