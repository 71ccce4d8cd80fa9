/*
 * Asks for the details of each global change and turns the answers into a function that edits an
 * area record or a path record. Nothing is written here: the caller receives the change and the
 * chosen groups and applies them. An empty result means that the user gave up. The table at the
 * end ties each question to its key, and most entries first ask for groups through a shared
 * wrapper.
 */
#include "areas/file_areas/change_fields.h"

#include <algorithm>

#include "primitives/numbers.h"
#include "shared/dialogs.h"
#include "shared/pickers.h"

namespace kestov {
namespace {

using Asked = AskedFileAreaChange;

constexpr Position kGroupListCorner{3, 39};
constexpr Position kFlagSetsCorner{10, 48};
// The upper limit for a minimum age and for a group number.
constexpr int kHighestByte = 255;

/// Shows the hint, and gives the prompt's text.
std::string Hinted(const Suite& suite, MessageId prompt, MessageId hint) {
  // Callers use this as an argument of the prompt, so the hint is already on the screen when the
  // prompt opens.
  ShowStatusLine(suite.Text(hint));
  return suite.Text(prompt);
}

/// One of the letters on offer; any at all when none are named.
std::optional<char> AskLetter(std::string_view prompt, std::string_view offered = {}) {
  // Giving up and answering with nothing both become an empty text, and so both give no letter.
  const std::string answer = PromptValue(prompt, "", 1).value_or("");
  if (answer.empty() || (!offered.empty() && !Contains(offered, answer))) return std::nullopt;
  return answer.front();
}

/// A level or a limit. An empty answer is none.
std::optional<int> AskWord(std::string_view prompt) {
  // A refused answer is offered again for correction, since the loop hands the last text back to
  // the prompt.
  for (std::optional<std::string> text = ""; (text = PromptValue(prompt, *text, 5));) {
    if (text->empty()) break;
    if (const int number = WholeValue(*text); number >= 0) {
      // Too large a number is lowered to the limit, not refused. Zero is a valid value and has to
      // be typed, because an empty answer ends the question.
      return std::min(number, kHighestWordEntry);
    }
    TonePlay(Tune::kRefused);
  }
  return std::nullopt;
}

/// "L" is the access needed to list, "S" the sysop's, and "D" that needed to download.
FileAreaChange ChangeAccess(char letter, const std::function<void(Access&)>& edit) {
  // The edit is captured by value, as the change is used after this call has returned. Any other
  // letter gives a change with neither function set.
  switch (letter) {
    case 'L': return {.to_area = [edit](HostFileArea& area) { edit(area.list_access); }};
    case 'S': return {.to_area = [edit](HostFileArea& area) { edit(area.sysop_access); }};
    case 'D': return {.to_path = [edit](HostFilePath& path) { edit(path.download_access); }};
    default: return {};
  }
}

/// An option, and the answers that switch it on. Every other answer switches it off.
struct OptionRule {
  AreaOption option;
  // This is only a view, and the rules are kept inside the change, so it has to refer to text that
  // lasts, such as a literal.
  std::string_view on_for;
};

Asked AskAreaOptions(std::string_view prompt, std::string_view offered,
                     const std::vector<OptionRule>& rules) {
  const std::optional<char> letter = AskLetter(prompt, offered);
  if (!letter) return std::nullopt;
  // Each option named in the rules is set either on or off, so no earlier state of it survives.
  // Options that are not named keep their value.
  return FileAreaChange{.to_area = [rules, answer = Concat(*letter)](HostFileArea& area) {
    for (const auto& [option, on_for] : rules) area.options.Set(option, Contains(on_for, answer));
  }};
}

// The letter for yes can differ, and only it and N are accepted. With F as yes, the answer F
// switches the option on and N switches it off.
Asked AskPathOption(std::string_view prompt, PathOption option, char yes = 'Y') {
  const std::optional<char> letter = AskLetter(prompt, Concat('N', yes));
  if (!letter) return std::nullopt;
  return FileAreaChange{.to_path = [option, on = letter == yes](HostFilePath& path) {
    path.options.Set(option, on);
  }};
}

FileAreaChange SetPassword(const std::string& password) {
  return {.to_path = [password](HostFilePath& path) { path.password = password; }};
}

// Replaces the flags of one kind of access and leaves its level alone.
Asked AskFlags(FileAreaContext& context) {
  const Suite& suite = context.suite;
  const std::optional<char> letter =
      AskLetter(Hinted(suite, msg::kFileAreaFlagsPrompt, msg::kFileAreaFlagsHint), "SDL");
  if (!letter) return std::nullopt;

  // Viewing an area first lets the sysop start from that area's flags.
  const FileAreaDetails model = context.reader.LatestDetails();
  // The download flags are the starting point for D, and the two lines below replace them for L
  // and S. Without a readable path record, D starts from the flags of an empty record.
  AccessFlags flags = model.path.value_or(HostFilePath{}).download_access.flags;
  if (letter == 'L') flags = model.area.list_access.flags;
  if (letter == 'S') flags = model.area.sysop_access.flags;
  ShowStatusLine(suite.Text(msg::kFlagSetKeys));
  EditFlagSets(suite, flags, kFlagSetsCorner);
  // The edited flags are copied into the change, because the local set is gone by the time it is
  // applied.
  return ChangeAccess(*letter, [flags](Access& access) { access.flags = flags; });
}

// Takes the letter before the number and changes only the level, so the flags of that access stay
// as they are.
Asked AskLevel(FileAreaContext& context) {
  const std::optional<char> letter =
      AskLetter(Hinted(context.suite, msg::kLastRunOrLevel, msg::kFileAreaLettersHint));
  if (!letter) return std::nullopt;
  const std::optional<int> level = AskWord("New value:");
  if (!level) return std::nullopt;
  return ChangeAccess(*letter, [value = *level](Access& access) { access.level = value; });
}

Asked AskListing(FileAreaContext& context) {
  // B sets both options, O only the master list, E only the new files scan, and N clears both.
  return AskAreaOptions(
      Hinted(context.suite, msg::kFileAreaListingPrompt, msg::kFileAreaLettersHint), "BONE",
      {{AreaOption::kMasterList, "BO"}, {AreaOption::kNewFilesScan, "BE"}});
}

Asked AskMinimumAge(FileAreaContext& /*context*/) {
  for (std::optional<std::string> text = ""; (text = PromptValue("Minimum Age:", *text, 3));) {
    // Unlike a level, an age that is too high is refused: 300 is asked for again instead of
    // becoming 255. The value goes to the path record, not to the area's own minimum age.
    if (const int age = WholeValue(*text); age >= 0 && age <= kHighestByte) {
      return FileAreaChange{.to_path = [age](HostFilePath& path) { path.minimum_age = age; }};
    }
    TonePlay(Tune::kRefused);
  }
  return std::nullopt;
}

Asked AskConversion(FileAreaContext& context) {
  // The position of a letter is the number that gets stored: N is 0, Z is 1 and R is 8. Changing
  // the order would give other meanings to areas already saved. The search cannot fail, since only
  // these letters are accepted.
  constexpr std::string_view kCodes = "NZLAPCOSR";
  const std::optional<char> letter =
      AskLetter(Hinted(context.suite, msg::kFileAreaConversionPrompt, msg::kArchiverHint), kCodes);
  if (!letter) return std::nullopt;
  return FileAreaChange{
      .to_area = [code = kCodes.find(*letter)](HostFileArea& area) { area.conversion = code; }};
}

Asked AskFree(FileAreaContext& context) {
  return AskPathOption(Hinted(context.suite, msg::kFileAreaFreePrompt, msg::kFileAreaFreeHint),
                       PathOption::kFree, 'F');
}

Asked AskAdopt(FileAreaContext& /*context*/) {
  return AskPathOption("Adopt files?:", PathOption::kAdoptFiles);
}

Asked AskNoDescriptions(FileAreaContext& context) {
  ShowStatusLine(context.suite.Text(msg::kFileAreaNoDescriptionsHint));
  return AskAreaOptions("No descriptions:", "NY", {{AreaOption::kNoDescriptions, "Y"}});
}

Asked AskPassword(FileAreaContext& /*context*/) {
  // The length limit comes from the field's own type, so the prompt follows if the width of the
  // field changes.
  const std::optional<std::string> password =
      PromptValue("Password:", "", decltype(HostFilePath::password)::kWidth, Secret::kYes);
  if (!password) return std::nullopt;
  return SetPassword(*password);
}

Asked AskToClearPassword(FileAreaContext& /*context*/) {
  const std::optional<std::string> answer = PromptValue("Are you sure [Y/n]:", "", 1);
  // An empty answer counts as yes. A prompt that was given up has no value, which differs from
  // both texts, so it cancels as any other letter does.
  if (answer != "Y" && answer != "") return std::nullopt;
  return SetPassword("");
}

Asked AskKeepLimit(FileAreaContext& context) {
  const std::optional<char> letter =
      AskLetter(Hinted(context.suite, msg::kFileAreaKeepPrompt, msg::kFileAreaKeepHint));
  if (!letter) return std::nullopt;
  const std::optional<int> limit = AskWord("Enter new value:");
  if (!limit) return std::nullopt;
  // The three limits have the same type, so a pointer to the member is all that tells them apart.
  const auto set = [value = *limit](Word HostFileArea::*field) {
    return FileAreaChange{.to_area = [value, field](HostFileArea& area) { area.*field = value; }};
  };
  switch (*letter) {
    case 'D': return set(&HostFileArea::keep_days);
    case 'A': return set(&HostFileArea::keep_after_upload);
    case 'N': return set(&HostFileArea::keep_number);
    // Any letter is accepted above, so another one gets this far, after its value was asked for,
    // and yields a change that edits nothing.
    default: return FileAreaChange{};
  }
}

Asked AskDuplicates(FileAreaContext& context) {
  // Y turns checking on and killing off, K turns both on, and N turns both off.
  return AskAreaOptions(Hinted(context.suite, msg::kFileAreaDupesPrompt, msg::kFileAreaDupesHint),
                        "YNK",
                        {{AreaOption::kCheckDuplicates, "YK"}, {AreaOption::kKillDuplicates, "K"}});
}

Asked AskCdRom(FileAreaContext& context) {
  return AskPathOption(Hinted(context.suite, msg::kFileAreaCdRomPrompt, msg::kFileAreaCdRomHint),
                       PathOption::kCdRom);
}

Asked AskSortOrder(FileAreaContext& context) {
  // A and D each set one option and clear the other, so this question never leaves both set; N
  // clears both.
  return AskAreaOptions(Hinted(context.suite, msg::kFileAreaSortPrompt, msg::kFileAreaSortHint),
                        "ADN", {{AreaOption::kSortByName, "A"}, {AreaOption::kSortByDate, "D"}});
}

/// Selects the areas of one group, and gives them another.
Asked AskRegrouping(FileAreaContext& context, FileGroupSet& groups) {
  const Suite& suite = context.suite;
  const auto pick = [&](std::string_view hint) {
    ShowStatusLine(Concat(hint, "  Enter=Pick  Esc=Group 0"));
    // Giving up the list is not a cancel here but stands for group 0, as the hint says.
    return PickFileGroup(suite, kGroupListCorner).value_or(0);
  };
  const int from = pick("Which group do the areas leave?");
  const int to = pick("Which group do they join?");
  // Moving areas into the group they are already in would change nothing, so the questions stop
  // here.
  if (from == to) return std::nullopt;

  // The group to select is asked for as a number that starts out as the group being left.
  // Accepting 3 after picking 3 and 7 gives the areas of group 3 to group 7.
  const std::optional<std::string> text = PromptValue(
      Hinted(suite, msg::kFileAreaGroupPrompt, msg::kFileAreaGroupHint), Concat(from), 3);
  if (!text) return std::nullopt;
  // The set is emptied first, so that at most one group is selected. A negative number leaves it
  // empty, and one above 255 selects group 255.
  groups = {};
  if (const int group = WholeValue(*text); group >= 0)
    groups.BitsSet(std::min(group, kHighestByte));
  return FileAreaChange{.to_area = [to](HostFileArea& area) { area.group = to; }};
}

// Starts with all groups ticked, so going straight on selects them all. The status line is
// restored when the function returns.
FileGroupSet AskGroups(const Suite& suite) {
  const SavedRegion status_line({kStatusRow, 1, kStatusRow, kScreenColumns});
  ShowStatusLine("Tick the groups to change. Space=Tick  +=All  -=None  Enter=Go on");
  FileGroupSet groups = AllFileGroups();
  TickFileGroups(suite, kGroupListCorner, groups);
  return groups;
}

// The question is a template argument, so each instance is a plain function that fits the table
// below and needs no captured state.
template <Asked (*AskValue)(FileAreaContext&)>
Asked InTickedGroups(FileAreaContext& context, FileGroupSet& groups) {
  // The groups are asked for before the value, and they replace whatever the caller's set held.
  groups = AskGroups(context.suite);
  return AskValue(context);
}

// The menu takes its names from consecutive messages by position, so entries and messages must
// keep the same order. Keys must differ, because the lookup stops at the first match. Regrouping
// has no wrapper, as it selects its group itself.
constexpr FileAreaField kFields[] = {
    {key::Alt('A'), InTickedGroups<AskFlags>},
    {key::Alt('B'), InTickedGroups<AskLevel>},
    {key::Alt('C'), InTickedGroups<AskListing>},
    {key::Alt('D'), InTickedGroups<AskMinimumAge>},
    {key::Alt('E'), InTickedGroups<AskConversion>},
    {key::Alt('F'), InTickedGroups<AskFree>},
    {key::Alt('H'), InTickedGroups<AskAdopt>},
    {key::Alt('I'), InTickedGroups<AskNoDescriptions>},
    {key::Alt('J'), InTickedGroups<AskPassword>},
    {key::Alt('K'), InTickedGroups<AskToClearPassword>},
    {key::Alt('L'), AskRegrouping},
    {key::Alt('M'), InTickedGroups<AskKeepLimit>},
    {key::Alt('N'), InTickedGroups<AskDuplicates>},
    {key::Alt('O'), InTickedGroups<AskCdRom>},
    {key::Alt('P'), InTickedGroups<AskSortOrder>},
};

}  // namespace

// The table lasts as long as the program, so callers may keep the span.
std::span<const FileAreaField> FileAreaFields() { return kFields; }

}  // namespace kestov
