/*
 * Describes the page of settings that belong to no other group, from the news file to the screen
 * and header colours. Small helpers build the fields that recur, and MiscellaneousPage sets them
 * into one table in editing order. In the colour rows that order runs from the left field to the
 * right one before it goes down.
 */
#include "config/editor/name_fields.h"
#include "config/editor/pages.h"

namespace kestov::form {
namespace {

using C = KestovConfig;

// A field of 12 characters has room for a long base name with a short extension, so the base is
// measured first. A text without a dot skips that test and is left to CheckFileName.
bool CheckExclusionFile(Entry& entry) {
  const bool overlong_base =
      Contains(entry.text, ".") && StrLength(BaseName(entry.text)) > kBaseNameWidth;
  return overlong_base ? RefuseEntry(entry, msg::kConfigBadFileName) : CheckFileName(entry);
}

// Refuses nothing: an empty entry becomes all 26 letters, which just fill the field, so no empty
// list of groups is stored from here.
bool AllGroupsWhenEmpty(Entry& entry) {
  if (entry.text.empty()) entry.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return true;
}

template <std::size_t N>
Text ToolArguments(PaddedText<N> C::*arguments) {
  return {arguments, N, {}, Letters::kCapitals};
}

// The index picks the hint and the array element together, so index 2 uses the third message and
// the third colour. The shared topic is given because otherwise help would be looked up by the
// field's position.
Field ScreenColour(Position at, int index) {
  return {at, msg::kConfigScreenColours + index, Attribute{{&C::screen_colours, index}},
          topic::kConfigScreenColours};
}

Field HeaderColour(Position at, int index) {
  return {at, msg::kConfigHeaderColours + index, Attribute{{&C::header_colours, index}},
          topic::kConfigHeaderColours};
}

}  // namespace

Page MiscellaneousPage(const Suite& suite) {
  // Each name is the bar character itself, the full block while the option is off and the square
  // while it is on.
  const Choice door_bars{OptionSetting(General::kSquareDoorBars),
                         {Concat(glyph::kFullBlock), Concat(glyph::kSquare)},
                         Commit::kAtOnce};
  const Text exclusion_file = FileName(&C::exclusion_file, kFileNameWidth, CheckExclusionFile);
  const Text echo_groups{&C::echo_groups, 26, AllGroupsWhenEmpty, Letters::kCapitals,
                         Accept::kLetters};

  Page page{"[Miscellaneous]"};
  // Takes 19 consecutive messages, one for each row from 3 to 21. Rows 5, 16 and 19 have no field
  // but still use up a message.
  AddLabels(page.labels, suite, msg::kConfigMiscLabels, 3, 21);
  page.fields = {
      {{3, 31}, msg::kConfigNewsName, FileName(&C::news_name, kBaseNameWidth)},
      {{4, 31}, msg::kConfigNewsDays, Number{&C::news_days, 3}},
      {{6, 31}, msg::kConfigDoorBars, door_bars},
      {{7, 31}, msg::kConfigSpareSwitch, YesNo(Further::kSpareSwitch)},
      {{8, 31}, msg::kConfigExclusionFile, exclusion_file},
      {{9, 31}, msg::kConfigSpareMonths, Number{&C::spare_months, 3, 12}},
      {{10, 31}, msg::kConfigHrbFile, ToolArguments(&C::hrbfile_arguments)},
      {{11, 31}, msg::kConfigHrbMail, ToolArguments(&C::hrbmail_arguments)},
      {{12, 31}, msg::kConfigHrbPack1, ToolArguments(&C::hrbpack1_arguments)},
      {{13, 31}, msg::kConfigHrbPack2, ToolArguments(&C::hrbpack2_arguments)},
      {{14, 31}, msg::kConfigEchoTagName, FileName(&C::echo_tag_name, kBaseNameWidth, {})},
      {{15, 31}, msg::kConfigEchoGroups, echo_groups},
      ScreenColour({17, 31}, 0),
      ScreenColour({17, 70}, 1),
      ScreenColour({18, 31}, 2),
      ScreenColour({18, 70}, 3),
      HeaderColour({20, 31}, 0),
      HeaderColour({20, 70}, 1),
      HeaderColour({21, 31}, 2),
      HeaderColour({21, 70}, 3),
  };
  return page;
}

}  // namespace kestov::form
