/*
 * Describes the fields of a message area as one constant table, with a row per field for its
 * place, hint, kind of value and the areas that show it. The kinds reach the record through pairs
 * of get and set functions, so code that walks the table needs to know nothing of the record's
 * layout. Shown picks the Show overload for the row's kind, while Parse and After turn input into
 * the next value. The rows must follow the order of MsgFieldId, because MsgFieldOf uses the id as
 * an index.
 */
#include "areas/message_areas/msg_area_fields.h"

#include <algorithm>

#include "primitives/numbers.h"

namespace kestov {
namespace {

using Area = HostMsgArea;
using Text = MsgField::Text;
using Number = MsgField::Number;
using Choice = MsgField::Choice;
using FlagSets = MsgField::FlagSets;
using Toggle = MsgField::Toggle;
template <typename T>
using Binding = MsgField::Binding<T>;
using enum MsgFieldId;

// The member is a template argument, so the lambdas capture nothing and convert to the plain
// function pointers of a Binding. That is what allows the table to be constexpr. The other binding
// templates work in the same way.
template <auto kMember>
constexpr Binding<std::string> kText{
    [](const Area& area) { return std::string((area.*kMember).text()); },
    [](Area& area, const std::string& text) { area.*kMember = text; }};

// A blank letter in the record reads as an empty text. The way back depends on Fit filling an
// empty text up to one character, since front() needs one; the record then holds a blank again.
constexpr Binding<std::string> kManagerLetter{
    [](const Area& area) { return StrTrim(Concat(area.manager_group)); },
    [](Area& area, const std::string& text) { area.manager_group = Fit(text, 1).front(); }};

// Serves plain bytes and enumerations alike, since both directions cast. The setter checks no
// range, so a value must be held within the member's range beforehand, as UpTo255 arranges for
// typed numbers.
template <auto kMember>
constexpr Binding<int> kByte{
    [](const Area& area) { return static_cast<int>(area.*kMember); },
    [](Area& area, const int& value) {
      // The decltype of this expression is a reference, which has to be removed to name the type
      // to convert to.
      area.*kMember = static_cast<std::remove_reference_t<decltype(area.*kMember)>>(value);
    }};

template <Word Area::*kMember>
constexpr Binding<int> kWord{[](const Area& area) -> int { return area.*kMember; },
                             [](Area& area, const int& value) { area.*kMember = value; }};

template <Access Area::*kAccess>
constexpr Binding<int> kLevel{[](const Area& area) -> int { return (area.*kAccess).level; },
                              [](Area& area, const int& value) { (area.*kAccess).level = value; }};

// Reads and replaces all the flags of one access together; the level beside them is left alone.
template <Access Area::*kAccess>
constexpr FlagSets kFlagsOf{
    {[](const Area& area) { return (area.*kAccess).flags; },
     [](Area& area, const AccessFlags& flags) { (area.*kAccess).flags = flags; }}};

template <MsgOption kFlag>
constexpr Binding<bool> kOption{[](const Area& area) { return area.options.Has(kFlag); },
                                [](Area& area, const bool& on) { area.options.Set(kFlag, on); }};

template <MsgStatus kFlag>
constexpr Binding<bool> kStatus{[](const Area& area) { return area.status.Has(kFlag); },
                                [](Area& area, const bool& on) { area.status.Set(kFlag, on); }};

/// The choice of sender names is the sum of the values of these three flags.
constexpr int kSenderBits =
    Flags{MsgOption::kAliasOnly, MsgOption::kAnyName, MsgOption::kAskName}.bits();
// The setter clears the three flags and then puts in the choice, so the other options survive. If
// the mask were 7, options of 0x13 with choice 4 would become 0x14. A choice must have no bits
// outside the mask, or it would switch on unrelated options.
constexpr Binding<int> kSenderChoice{
    [](const Area& area) { return area.options.bits() & kSenderBits; },
    [](Area& area, const int& choice) {
      area.options = Flags<MsgOption>((area.options.bits() & ~kSenderBits) | choice);
    }};

// Three digits could spell up to 999, so the highest value is what keeps an entry within a byte.
constexpr Number UpTo255(Binding<int> value) { return {value, 3, 255}; }
constexpr Number UpTo65000(Binding<int> value, Accept accept = Accept::kDigits) {
  return {value, 5, kHighestWordEntry, accept};
}

// These lists must stay ascending, because Choice::After searches them with upper_bound.
constexpr int kTypes[] = {0, 1, 2, 3, 4, 5};
constexpr int kPrivacies[] = {0, 1, 2};
// 3 is left out because it would be the sum of 1 and 2, and so two flags at once.
constexpr int kSenderChoices[] = {0, 1, 2, 4};

std::string TypeName(const Suite& suite, int type) {
  return suite.TextSlot(msg::kMsgAreaTypes, type, 8);
}

std::string PrivacyName(const Suite& suite, int privacy) {
  return suite.TextSlot(msg::kMsgAreaPrivacies, privacy, 14);
}

// The names are spread over two consecutive messages: choices 0 and 1 are slots 0 and 1 of the
// first, and from 2 on the slots of the second count from 0 again, so choice 4 is slot 2 there.
// Sums that are not offered, such as 3, get a slot too, because a stored record may hold them.
std::string SenderName(const Suite& suite, int choice) {
  constexpr int kInFirstMessage = 2;
  if (choice < kInFirstMessage) return suite.TextSlot(msg::kMsgAreaSenderNames, choice, 20);
  return suite.TextSlot(msg::kMsgAreaSenderNames + 1, choice - kInFirstMessage, 20);
}

// This and the two tests below serve as is_shown in the table, next to KeepsMessages.
bool Always(const Area& /*area*/) { return true; }
bool IsEchoMail(const Area& area) { return area.type == MsgAreaType::kEchoMail; }
bool IsNoEcho(const Area& area) { return !area.IsEcho(); }

constexpr std::string_view kUnused = "[Unused]";

// clang-format off
constexpr MsgField kFields[] = {
    {kName,         {3, 19},  msg::kMsgAreaNameHint,
     Text{kText<&Area::name>, 30, kUnused}, Always},
    {kEchoTag,      {4, 19},  msg::kMsgAreaTagHint,
     Text{kText<&Area::echo_tag>, 55, kUnused, true}, Always},
    {kShortName,    {5, 19},  msg::kMsgAreaShortNameHint,
     Text{kText<&Area::short_name>, 12, kUnused, true}, Always},
    {kType,         {6, 19},  msg::kMsgAreaChoiceHint,
     Choice{kByte<&Area::type>, kTypes, TypeName}, Always, kManagerGroup},
    {kKeepDays,     {7, 19},  msg::kMsgAreaKeepDaysHint,
     UpTo255(kByte<&Area::keep_days>), KeepsMessages},
    {kMaxMessages,  {8, 19},  msg::kMsgAreaMaxMessagesHint,
     UpTo65000(kWord<&Area::max_messages>), KeepsMessages},
    {kReadLevel,    {9, 19},  msg::kMsgAreaReadLevelHint,
     UpTo65000(kLevel<&Area::read_access>), KeepsMessages},
    {kReadFlags,    {10, 19}, msg::kMsgAreaFlagsHint,
     kFlagsOf<&Area::read_access>, KeepsMessages, kMandatory},
    {kWriteLevel,   {11, 19}, msg::kMsgAreaWriteLevelHint,
     UpTo65000(kLevel<&Area::write_access>, Accept::kAnything), KeepsMessages},
    {kWriteFlags,   {12, 19}, msg::kMsgAreaFlagsHint,
     kFlagsOf<&Area::write_access>, KeepsMessages, kHighAscii},
    {kSysopLevel,   {13, 19}, msg::kMsgAreaSysopLevelHint,
     UpTo65000(kLevel<&Area::sysop_access>, Accept::kAnything), KeepsMessages},
    {kSysopFlags,   {14, 19}, msg::kMsgAreaFlagsHint,
     kFlagsOf<&Area::sysop_access>, KeepsMessages, kFileAttach},
    {kSenderNames,  {15, 19}, msg::kMsgAreaSenderHint,
     Choice{kSenderChoice, kSenderChoices, SenderName, true}, KeepsMessages, kAnsiAllowed},
    {kPrivacy,      {16, 19}, msg::kMsgAreaChoiceHint,
     Choice{kByte<&Area::privacy>, kPrivacies, PrivacyName}, KeepsMessages, kVisible},
    {kOriginLine,   {21, 19}, msg::kMsgAreaOriginHint,
     Text{kText<&Area::origin_line>, 50}, IsEchoMail},

    {kGroup,        {5, 64},  msg::kMsgAreaGroupHint,
     UpTo255(kByte<&Area::group>), Always},
    {kManagerGroup, {6, 64},  msg::kMsgAreaManagerHint,
     Text{kManagerLetter, 1, "", true, Accept::kLetters}, Always},
    {kReceivedDays, {7, 64},  msg::kMsgAreaReceivedHint,
     UpTo255(kByte<&Area::keep_received_days>), KeepsMessages},
    {kPreserved,    {8, 64},  msg::kMsgAreaPreservedHint,
     UpTo65000(kWord<&Area::preserved_messages>), KeepsMessages},
    {kAllowDelete,  {9, 64},  msg::kMsgAreaDeleteHint,
     Toggle{kOption<MsgOption::kAllowDelete>}, KeepsMessages, kReadLevel},
    {kMandatory,    {10, 64}, msg::kMsgAreaMandatoryHint,
     Toggle{kStatus<MsgStatus::kMandatory>}, KeepsMessages, kReadFlags},
    {kMailCheck,    {11, 64}, msg::kMsgAreaMailCheckHint,
     Toggle{kStatus<MsgStatus::kNoMailCheck>, true}, KeepsMessages, kWriteLevel},
    {kHighAscii,    {12, 64}, msg::kMsgAreaHighAsciiHint,
     Toggle{kStatus<MsgStatus::kHighAscii>}, KeepsMessages, kWriteFlags},
    {kMinimumAge,   {13, 64}, msg::kMsgAreaAgeHint,
     UpTo255(kByte<&Area::minimum_age>), KeepsMessages},
    {kFileAttach,   {14, 64}, msg::kMsgAreaAttachHint,
     Toggle{kOption<MsgOption::kFileAttach>}, KeepsMessages, kSysopFlags},
    {kAnsiAllowed,  {15, 64}, msg::kMsgAreaAnsiHint,
     Toggle{kStatus<MsgStatus::kAnsiAllowed>}, KeepsMessages, kSenderNames},
    {kVisible,      {16, 64}, msg::kMsgAreaVisibleHint,
     Toggle{kStatus<MsgStatus::kVisible>}, Always, kPrivacy},
    {kTinySeenBy,   {18, 64}, msg::kMsgAreaTinySeenByHint,
     Toggle{kStatus<MsgStatus::kTinySeenBy>}, Always, kPrivacy},
    {kTagLines,     {19, 64}, msg::kMsgAreaTagLinesHint,
     Toggle{kOption<MsgOption::kTagLines>}, Always, kOriginLine},
    {kCombined,     {20, 64}, msg::kMsgAreaCombinedHint,
     Toggle{kOption<MsgOption::kCombined>}, IsNoEcho, kOriginLine},
};
// clang-format on
static_assert(std::size(kFields) == kMsgFieldCount &&
              std::ranges::is_sorted(kFields, {}, &MsgField::id));

// The placeholder only appears on the form; the record keeps its empty text. Fit brings either to
// the full width, so that a shorter value covers a longer one drawn before.
std::string Show(const Text& field, const Suite& /*suite*/, const Area& area) {
  const std::string text = field.value.get(area);
  return Fit(text.empty() ? field.when_empty : text, field.width);
}

std::string Show(const Number& field, const Suite& /*suite*/, const Area& area) {
  return Fit(Concat(field.value.get(area)), field.width);
}

std::string Show(const Choice& field, const Suite& suite, const Area& area) {
  return field.name(suite, field.value.get(area));
}

// A mixed set shows as seven blanks, as wide as the two texts, so that it wipes whichever stood
// there.
std::string Show(const FlagSets& field, const Suite& /*suite*/, const Area& area) {
  const AccessFlags flags = field.value.get(area);
  if (flags.AllOn()) return "All On ";
  return flags.AllOff() ? "All off" : Blanks(7);
}

// The comparison flips the answer for an inverted field: with kNoMailCheck clear, false != true
// gives "Yes" for the mail check.
std::string Show(const Toggle& field, const Suite& /*suite*/, const Area& area) {
  return YesNo(field.value.get(area) != field.inverted);
}

}  // namespace

// Clamps rather than rejects: "300" typed into a field that goes up to 255 is taken as 255.
int MsgField::Number::Parse(std::string_view text) const {
  return std::clamp(WholeValue(text), 0, highest);
}

// Takes the first offered value above the current one and wraps to the start after the last. Among
// 0, 1, 2 and 4, 2 leads to 4 and 4 to 0; a stored 3, which is not offered, leads to 4. The list
// must not be empty.
int MsgField::Choice::After(int current) const {
  const auto next = std::ranges::upper_bound(offered, current);
  return next == offered.end() ? offered.front() : *next;
}

// The overload is chosen at compile time for each alternative, so a new kind in the variant does
// not compile until it has a Show of its own.
std::string MsgField::Shown(const Suite& suite, const HostMsgArea& area) const {
  return std::visit([&](const auto& field) { return Show(field, suite, area); }, kind);
}

// Only the origin line depends on the area. Other fields are offered even where is_shown hides
// their value, as with the days to keep in a pass-through area.
bool MsgField::IsOffered(const HostMsgArea& area) const {
  return id != kOriginLine || is_shown(area);
}

// This list has to match what the index copies: a copied field that is missing here would be
// reported as absent from the index, and its copy could fall out of step after a change.
bool MsgField::IsInIndex() const {
  constexpr MsgFieldId kCopied[] = {kType,       kReadLevel,    kWriteLevel,
                                    kMinimumAge, kManagerGroup, kGroup};
  return std::ranges::count(kCopied, id) > 0;
}

std::span<const MsgField> MsgFields() { return kFields; }

// The cast is a valid index only because the table has one row for each id, in order; the
// static_assert above checks the count and the order.
const MsgField& MsgFieldOf(MsgFieldId id) { return kFields[static_cast<int>(id)]; }

// Most rows of the table use this as is_shown, so changing the type of an area can hide or reveal
// many values at once. The hidden values stay in the record.
bool KeepsMessages(const HostMsgArea& area) {
  return area.type != MsgAreaType::kPassThrough && area.type != MsgAreaType::kFidoPassThrough;
}

}  // namespace kestov
