/*
 * Turns a menu choice into a change that can be applied to one area record after another. Each row
 * of kActions joins a hot key to an asking function, which prompts, checks the entry and returns a
 * MsgAreaChange with the new value captured in it, or nothing when there is no change to make. No
 * area is altered here; the caller hands the change on for the pass. Values are read and set
 * through the same field table as the form, so widths and ranges agree with those of the edit
 * mode.
 */
#include "areas/message_areas/msg_bulk_actions.h"

#include "areas/message_areas/status_flags.h"
#include "primitives/numbers.h"
#include "shared/dialogs.h"

namespace kestov {
namespace {

using enum MsgFieldId;
using Answer = std::optional<MsgAreaChange>;
using Text = MsgField::Text;
using Number = MsgField::Number;
using Choice = MsgField::Choice;
using FlagSets = MsgField::FlagSets;
using Toggle = MsgField::Toggle;

// One typed letter serves two actions: R leads to kReadLevel when a level is changed and to
// kReadFlags when flags are.
struct AccessFields {
  std::string_view letter;
  MsgFieldId level;
  MsgFieldId flags;
};

constexpr AccessFields kAccessFields[] = {{"R", kReadLevel, kReadFlags},
                                          {"W", kWriteLevel, kWriteFlags},
                                          {"S", kSysopLevel, kSysopFlags}};

// Position is the only link between a field and its place in StatusFlags, so the order must match
// the one that EditStatusFlags() shows. A row left out would not fail to compile, but would become
// the field with value zero.
constexpr MsgFieldId kStatusFields[kStatusFlagCount] = {kAllowDelete, kMandatory,  kMailCheck,
                                                        kHighAscii,   kFileAttach, kAnsiAllowed,
                                                        kVisible,     kTinySeenBy, kTagLines};

template <typename Kind>
const Kind& FieldAs(MsgFieldId id) {
  // std::get throws when the field is of another kind, so the kind named by a caller must agree
  // with the field table.
  return std::get<Kind>(MsgFieldOf(id).kind);
}

template <typename Kind>
MsgAreaChange Setting(MsgFieldId id, const auto& value) {
  // The id and the value are captured by copy, because the change runs after the asking function
  // has returned. The second part tells whether the index holds a copy of this field.
  return {[id, value](HostMsgArea& area) { FieldAs<Kind>(id).value.set(area, value); },
          MsgFieldOf(id).IsInIndex()};
}

std::optional<std::string> Prompt(const Suite& suite, const MsgBulkAction& action, int width) {
  ShowStatusLine(suite.Text(action.hint));
  return PromptValue(suite.Text(action.prompt), "", width);
}

/// Asks again after an entry that is not valid, sounding `refusal` first when there is one.
std::optional<std::string> PromptUntilValid(const Suite& suite, const MsgBulkAction& action,
                                            int width, const auto& is_valid,
                                            std::optional<Tune> refusal = std::nullopt) {
  for (;;) {
    auto text = Prompt(suite, action, width);
    // A cancelled prompt ends the loop too, and is passed on as nothing. Each new round starts
    // from an empty entry.
    if (!text || is_valid(*text)) return text;
    if (refusal) TonePlay(*refusal);
  }
}

const AccessFields* AskWhichAccess(const Suite& suite, const MsgBulkAction& action) {
  const std::optional<std::string> letter = Prompt(suite, action, 1);
  for (const AccessFields& fields : kAccessFields) {
    // An empty optional equals no letter, so a cancelled prompt ends in nullptr just as an unknown
    // letter does.
    if (letter == fields.letter) return &fields;
  }
  return nullptr;
}

Answer AskAccessFlags(const Suite& suite, const MsgBulkAction& action, const HostMsgArea& shown) {
  const AccessFields* access = AskWhichAccess(suite, action);
  if (access == nullptr) return std::nullopt;
  // The shown area's flags are the starting point, and the whole set is returned even when
  // untouched. That way the flags of one area can be copied to others.
  AccessFlags flags = FieldAs<FlagSets>(access->flags).value.get(shown);
  ShowStatusLine(suite.Text(msg::kFlagSetKeys));
  EditFlagSets(suite, flags, {10, 48});
  return Setting<FlagSets>(access->flags, flags);
}

Answer AskLevel(const Suite& suite, const MsgBulkAction& action, const HostMsgArea& shown) {
  const AccessFields* access = AskWhichAccess(suite, action);
  if (access == nullptr) return std::nullopt;
  const auto& level = FieldAs<Number>(access->level);
  // The action's own prompt was used up on the letter, so the value gets a fixed one, filled in
  // with the shown area's level.
  const auto text = PromptValue("New value:", Concat(level.value.get(shown)), level.width);
  if (!text) return std::nullopt;
  return Setting<Number>(access->level, level.Parse(*text));
}

Answer AskNumber(const Suite& suite, const MsgBulkAction& action, const HostMsgArea& /*shown*/) {
  const auto& number = FieldAs<Number>(action.field);
  const auto text = Prompt(suite, action, number.width);
  if (!text) return std::nullopt;
  return Setting<Number>(action.field, number.Parse(*text));
}

/// Refuses the values that AskNumber() would bring into range.
Answer AskNumberInRange(const Suite& suite, const MsgBulkAction& action,
                        const HostMsgArea& /*shown*/) {
  const auto& number = FieldAs<Number>(action.field);
  const auto text = PromptUntilValid(
      suite, action, number.width,
      [&](std::string_view typed) { return number.Parse(typed) == WholeValue(typed); },
      Tune::kRefused);
  if (!text) return std::nullopt;
  return Setting<Number>(action.field, number.Parse(*text));
}

Answer AskGroupLetter(const Suite& suite, const MsgBulkAction& action,
                      const HostMsgArea& /*shown*/) {
  const auto letter = PromptUntilValid(suite, action, 1, [](std::string_view typed) {
    // These are string comparisons, which test for one letter only because the prompt is one
    // column wide; "AB" would pass as well. An empty entry sorts before "A" and is asked for
    // again, without a sound.
    return typed == "*" || (typed >= "A" && typed <= "Z");
  });
  if (!letter) return std::nullopt;
  return Setting<Text>(action.field, *letter);
}

Answer AskText(const Suite& suite, const MsgBulkAction& action, const HostMsgArea& /*shown*/) {
  const auto text = Prompt(suite, action, FieldAs<Text>(action.field).width);
  // Only a missing answer stops here; an empty text goes on as a value like any other.
  if (!text) return std::nullopt;
  return Setting<Text>(action.field, *text);
}

/// The flags that the sysop leaves alone stay as each area has them.
Answer AskStatusFlags(const Suite& suite, const MsgBulkAction& action, const HostMsgArea& shown) {
  StatusFlags before{};
  for (int flag = 0; flag < kStatusFlagCount; ++flag) {
    before[flag] = FieldAs<Toggle>(kStatusFields[flag]).value.get(shown);
  }
  StatusFlags after = before;
  ShowStatusLine(suite.Text(action.hint));
  EditStatusFlags(suite, after);
  // Without a difference there is nothing to apply, and the caller makes no pass.
  if (after == before) return std::nullopt;
  // Only the differences travel. If kMandatory is switched on and kVisible left alone, each area
  // gets kMandatory on and keeps its own kVisible. To switch a flag on elsewhere, the shown area
  // must therefore start with it off.
  return MsgAreaChange{[before, after](HostMsgArea& area) {
    for (int flag = 0; flag < kStatusFlagCount; ++flag) {
      if (after[flag] == before[flag]) continue;
      FieldAs<Toggle>(kStatusFields[flag]).value.set(area, after[flag]);
    }
  }};
}

/// An area whose form does not show the choice keeps the one it has.
Answer AskChoice(const Suite& suite, const MsgBulkAction& action, const HostMsgArea& shown) {
  const auto& choice = FieldAs<Choice>(action.field);
  int value = choice.value.get(shown);
  ShowStatusLine(suite.Text(action.hint));
  const PromptBox box(suite.Text(action.prompt), StrLength(choice.name(suite, value)));
  // Starting from kNone lets the first round draw the current choice before it waits for a key.
  // Space steps to the next choice, and Enter ends the loop.
  for (Key key = key::kNone; key != key::kEnter; key = WaitKey()) {
    if (key == key::kEsc) return std::nullopt;
    if (key == key::kSpace) value = choice.After(value);
    ScreenPrintAt(choice.name(suite, value), box.value_position(), colour::kWhiteOnRed);
  }
  const MsgField& field = MsgFieldOf(action.field);
  // The field and its choice are held by reference and so must outlive this call, which entries of
  // the field table do; the value is a local and is copied.
  return MsgAreaChange{[&field, &choice, value](HostMsgArea& area) {
                         if (field.is_shown(area)) choice.value.set(area, value);
                       },
                       field.IsInIndex()};
}

Answer AskNothing(const Suite& /*suite*/, const MsgBulkAction& /*action*/,
                  const HostMsgArea& /*shown*/) {
  return std::nullopt;
}

using key::Alt;

// The menu takes its texts by position, so a row added or moved here needs the same done to the
// texts from kMsgBulkMenu on. Rows without a field must use an asking function that never reads
// action.field, since it would find the field with value zero.
constexpr MsgBulkAction kActions[] = {
    {AskAccessFlags, Alt('F'), msg::kMsgBulkAccessHint, msg::kMsgBulkAccessPrompt},
    {AskLevel, Alt('L'), msg::kMsgBulkAccessHint, msg::kMsgBulkAccessPrompt},
    {AskNumber, Alt('D'), msg::kMsgAreaKeepDaysHint, msg::kMsgBulkKeepDaysPrompt, kKeepDays},
    {AskNumber, Alt('C'), msg::kMsgAreaMaxMessagesHint, msg::kMsgBulkMaximumPrompt, kMaxMessages},
    {AskNumber, Alt('R'), msg::kMsgAreaReceivedHint, msg::kMsgBulkReceivedPrompt, kReceivedDays},
    {AskNumber, Alt('B'), msg::kMsgAreaPreservedHint, msg::kMsgBulkPreservedPrompt, kPreserved},
    {AskGroupLetter, Alt('E'), msg::kMsgAreaManagerHint, msg::kMsgBulkManagerPrompt, kManagerGroup},
    {AskNumberInRange, Alt('A'), msg::kMsgAreaAgeHint, msg::kMsgBulkAgePrompt, kMinimumAge},
    {AskText, Alt('O'), msg::kMsgAreaOriginHint, msg::kMsgBulkOriginPrompt, kOriginLine},
    {AskStatusFlags, Alt('S'), msg::kMsgBulkStatusHint},
    {AskChoice, Alt('T'), msg::kMsgAreaChoiceHint, msg::kMsgBulkTypePrompt, kType},
    {AskChoice, Alt('K'), msg::kMsgBulkPrivacyHint, msg::kMsgBulkPrivacyPrompt, kPrivacy},
    {AskNothing, Alt('U')},
};

}  // namespace

std::span<const MsgBulkAction> MsgBulkActions() { return kActions; }

}  // namespace kestov
