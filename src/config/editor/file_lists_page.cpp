/*
 * Describes the form page for the file lists: one row of fields for each group list, then the
 * settings that the lists have in common. Every field carries its own access to the configuration,
 * for the rows through settings bound to the list's number, so GroupListRow can describe any row.
 * FileListsPage appends the rows first and the common settings last, and as fields are edited in
 * table order, that is also the cursor's way through the page. Conditions on the fields decide
 * from the configuration which of them can be reached or seen.
 */
#include "config/editor/name_fields.h"
#include "config/editor/pages.h"

namespace kestov::form {
namespace {

using C = KestovConfig;

constexpr std::string_view kUnused = "[Unused]";

constexpr MessageId kNameHints[kGroupListCount] = {
    msg::kConfigList1, msg::kConfigList2,  msg::kConfigList3,  msg::kConfigList4,
    msg::kConfigList5, msg::kConfigList6,  msg::kConfigList7,  msg::kConfigList8,
    msg::kConfigList9, msg::kConfigList10, msg::kConfigList11, msg::kConfigList12};

// The name is checked as typed and only then reduced, so a faulty one is refused before any part
// of it is dropped. An empty entry passes.
bool CheckBaseName(Entry& entry) {
  if (!CheckFileName(entry)) return false;
  entry.text = BaseName(entry.text);
  return true;
}

bool WrapsDescriptions(const C& config) { return config.Has(Further::kWrapDescriptions); }

// One bit per list holds the choice: clear reads as 0 and shows Short, set reads as 1 and shows
// Long. The blank after Long keeps both names five characters long, as a Choice requires.
Choice ShortOrLong(int list) {
  return {
      .setting = {[list](const C& config) { return config.multi_line_lists.BitsTest(list); },
                  [list](C& config, int on) { config.multi_line_lists.BitsSet(list, on != 0); }},
      .names = {"Short", "Long "},
      .space_counts_as_change = true};
}

// The generic lambdas return references, so one accessor fits both a const and a writable
// configuration. They capture the list by value because the fields outlive this call.
std::vector<Field> GroupListRow(int list) {
  const auto name = Setting<std::string>::At([list](auto& config) -> auto& {
    return config.GroupList(list).name;
  });
  const auto groups = Setting<FileGroupSet>::At([list](auto& config) -> auto& {
    return config.GroupList(list).groups;
  });
  const auto base =
      Setting<std::string>::At([list](auto& config) -> auto& { return config.NewListBase(list); });
  const Number days{{&C::group_new_file_days, list}, 3, kHighestByte, 0, Align::kRight};

  // List 0 stands on row 3, just below the headings on row 2. The common settings start on row 16,
  // which leaves room for lists 0 to 12 at most.
  const int row = list + 3;
  std::vector<Field> fields{
      {{row, 3}, kNameHints[list], FileName(name, kFileNameWidth, CheckFileName, kUnused)},
      {{row, 16}, msg::kConfigTickGroups, Groups{groups}},
      {{row, 47}, msg::kConfigShortOrLong, ShortOrLong(list), {}, WrapsDescriptions},
      {{row, 53}, msg::kConfigListDays, days},
      {{row, 58}, msg::kConfigNewListBase, FileName(base, kBaseNameWidth, CheckBaseName, kUnused)},
  };
  // Only topic and shown are filled in here. The condition WrapsDescriptions sits in offered and
  // stays, so Short or Long can be visible and still be passed over.
  for (Field& field : fields) {
    field.topic = topic::kConfigGroupLists;
    field.shown = MakesFileLists;
  }
  // The name alone gets the replacement text, so a row that is not shown says it once and its
  // other fields stay blank.
  fields.front().in_its_place = kNotUsed;
  return fields;
}

// Archivers count from 1; any value outside 1 to kArchiverCount means that none is chosen.
bool HasArchiver(const C& config) {
  return config.archiver >= 1 && config.archiver <= kArchiverCount;
}

/// Those of the archiver that is chosen; the field is shown only while there is one.
Text ArchiverArguments() {
  // Archiver 1 has its arguments at index 0. A value of 0 would index -1, so a field with this
  // setting must have HasArchiver as its condition.
  return {Setting<std::string>::At(
              [](auto& config) -> auto& { return config.archiver_arguments[config.archiver - 1]; }),
          30};
}

/// The lists are written in the current directory; their archives are to go elsewhere.
bool CheckArchiveDirectory(Entry& entry) {
  // The order matters: the first check has refused an empty text and brought the rest into stored
  // form before it is compared with the current directory.
  return RequiredDirectory(msg::kConfigDirectoryNeeded)(entry) &&
         (!EqualNoCase(entry.text, DirCurrent()) ||
          RefuseEntry(entry, msg::kConfigDirectoryNeeded));
}

std::vector<Field> CommonSettings(const Suite& suite) {
  // One name more than there are archivers, because value 0, no archiver, needs a name too.
  const Choice archiver{&C::archiver, Slots(suite.Text(msg::kArchiveTypes), kArchiverCount + 1, 4)};
  const Text directory = Path(&C::archive_directory, CheckArchiveDirectory, "[Invalid]");
  return {
      {{16, 41}, msg::kConfigTickGroups, Groups{&C::main_list_groups}},
      {{17, 41}, msg::kConfigOfflineText, Text{&C::offline_text, 16}},
      {{18, 41}, msg::kConfigArchiver, archiver},
      {.at = {19, 41},
       .hint = msg::kConfigArchiverArguments,
       .kind = ArchiverArguments(),
       .shown = HasArchiver},
      {{22, 3}, msg::kConfigArchiveDirectory, directory, topic::kConfigArchiveDirectory},
  };
}

}  // namespace

Page FileListsPage(const Suite& suite) {
  Page page{"[File Lists]",
            {{{2, 3}, suite.Text(msg::kConfigListHeadings)},
             {{21, 3}, suite.Text(msg::kConfigArchiveDirectory)}}};
  AddLabels(page.labels, suite, msg::kConfigListLabels, 16, 19);
  for (int list = 0; list < kGroupListCount; ++list) {
    std::ranges::move(GroupListRow(list), std::back_inserter(page.fields));
  }
  std::ranges::move(CommonSettings(suite), std::back_inserter(page.fields));
  return page;
}

}  // namespace kestov::form
