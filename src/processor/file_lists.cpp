/*
 * Writes each file it is given to the lists whose groups and age limit it meets, and keeps totals
 * for each list. The constructor settles names and limits, and Open creates the files; then
 * SelectFor, WriteHeading, Add and WriteFooter run for one area after another, and Close writes
 * the closing totals. SelectFor sets the lists and the count of new files that the other steps for
 * the area work with. Lists that closed without error are remembered by name for later use.
 */
#include "processor/file_lists.h"

#include "primitives/screen.h"

namespace kestov {

// The order of the entries matters: all files, new files, the group lists, then their new files
// lists. Numbers follow from it, and Close finds the new files list at index 1. The vector must
// not grow after this, because SelectFor keeps pointers to its elements.
FileLists::FileLists(ProcessorRun& run) : run_(run), config_(run.suite.config) {
  lists_.push_back({Kind::kAllFiles, config_.all_files_list.text(), config_.main_list_groups});
  lists_.push_back({Kind::kNewFiles, config_.new_files_list.text(), config_.main_list_groups, true,
                    config_.new_file_days});
  for (int index = 0; index < kGroupListCount; ++index) {
    const FileListEntry& entry = config_.GroupList(index);
    lists_.push_back(
        {Kind::kGroup, entry.name.text(), entry.groups, config_.multi_line_lists.BitsTest(index)});
  }
  for (int index = 0; index < kGroupListCount; ++index) {
    const std::string base = StrTrim(config_.NewListBase(index).text());
    const int own_days = config_.group_new_file_days[index];
    // A group's own limit wins when it is above zero: with a general limit of 14 days, 7 gives 7
    // and 0 gives 14. A blank base leaves the name empty, so the list is not in use.
    lists_.push_back({Kind::kGroupNewFiles, base.empty() ? "" : base + ".NEW",
                      config_.GroupList(index).groups, true,
                      own_days > 0 ? own_days : int{config_.new_file_days}});
  }

  const std::string resolved = run.suite.Text(msg::kListNameResolved);
  int number = 0;
  for (List& list : lists_) {
    // Set before the name is resolved, because a default name contains the group number derived
    // from it.
    list.number = ++number;
    ResolveListName(list);
    if (list.kind == Kind::kAllFiles) run.DebugStatus("ALL ", resolved);
    if (list.kind == Kind::kNewFiles) run.DebugStatus("NEW ", resolved);
    run.DebugStatus("Group ", number, ' ', resolved,
                    ", name = ", list.name.empty() ? "[Unused]" : list.name);
  }
}

// An empty name stays empty, and the name of a group's new files list is not checked. Any other
// invalid name gets a default: list number 5 is group 3 and becomes GROUP3.LST.
void FileLists::ResolveListName(List& list) const {
  list.name = StrTrim(list.name);
  if (list.name.empty() || list.kind == Kind::kGroupNewFiles || FileNameValid(list.name)) return;
  std::string which = Concat("Group ", list.GroupNumber());
  list.name = Concat("GROUP", list.GroupNumber(), ".LST");
  if (list.kind != Kind::kGroup) {
    which = list.kind == Kind::kAllFiles ? "Total " : "New ";
    list.name = list.kind == Kind::kAllFiles ? "ALLFILES.LST" : "NEWFILES.LST";
  }
  WriteLog(
      run_.suite,
      Concat(glyph::kCheckMark, ' ', which, "file list name invalid. Defaulted to ", list.name),
      Echo::kYes);
  run_.DebugStatus("Defaulted ", StrLowerCase(which), "files list name to ", list.name);
}

// The configuration and the run's switch must both ask for lists.
bool FileLists::wanted() const { return config_.Has(Output::kFileLists) && run_.switches.lists; }

// When lists are not wanted this returns before any is created, so no list has a file and
// List::Write does nothing.
void FileLists::Open() {
  const Suite& suite = run_.suite;
  if (!wanted()) {
    WriteLog(suite, StatusText("File lists not required"));
    run_.WriteDebugLine(suite.Text(msg::kListsSkipped));
    return;
  }
  run_.WriteDebugLine(suite.Text(msg::kListsWanted));
  run_.WriteDebugLine(suite.Text(msg::kListsOpening));
  // The sysop's header is read as text, so that an end-of-file mark or a last line without its
  // line end does not swallow the line that follows it.
  std::string head;
  if (!config_.list_header_file.empty()) {
    for (const std::string& line :
         Must(LoadTextFile(config_.list_header_file.text()), {Unit::kKestovc, 486})) {
      // LoadTextFile gives separate lines, so each gets its line end back here.
      head += Concat(line, kCrLf);
    }
  }
  // Built once and written at the top of every list that is created.
  head += Concat(Blanks(15), "List created by ", kSuiteTitle, ", on ",
                 LongDate(Today(), config_.date_order()), kCrLf);
  for (List& list : lists_) {
    if (!list.name.empty()) Create(list, head);
  }
}

void FileLists::Create(List& list, std::string_view head) const {
  SetTextColour(colour::kYellow);
  switch (list.kind) {
    case Kind::kAllFiles: Print(StatusText("Total file list name is ")); break;
    case Kind::kNewFiles: Print(StatusText("New files list name is ")); break;
    default: Print(StatusText("Group ", list.GroupNumber(), " file list name is "));
  }
  // Has to be looked up before the writer opens the file, since the answer would be lost
  // afterwards. It selects the error position and the debug message.
  const bool existed = FileExists(list.name);
  list.file = Must(TextWriter::Open(list.name), {Unit::kKestovc, existed ? 497 : 492});
  run_.DebugStatus(existed ? "Deleted file " : "Could NOT delete file ", list.name);
  SetTextColour(colour::kLightCyan);
  PrintLine(list.name);
  list.Write(head);
}

// Does nothing for a list without a file, so a nameless new files list can stay among the area's
// lists and be counted.
void FileLists::List::Write(std::string_view lines) {
  if (file) file->WriteLines(lines);
}

// Starts an area by dropping the previous selection and the count of new files. The later calls
// for the area go only through the lists chosen here.
void FileLists::SelectFor(const FileArea& area) {
  lists_of_area_.clear();
  new_in_area_ = {};
  std::string memberships;
  for (List& list : lists_) {
    const bool belongs = IsGroupSelected(area.record.group, list.groups);
    // Two characters for each list in order of number, so list 3 is at the fifth and sixth. A list
    // that matches the group shows -1 even when it has no file.
    memberships += belongs ? "-1" : " 0";
    // New files are counted for the log even when their list has no name.
    if (belongs && (list.file || list.kind == Kind::kNewFiles)) lists_of_area_.push_back(&list);
  }
  run_.DebugStatus("In Lists: ", memberships);
}

void FileLists::WriteHeading(const AreaFigures& figures) {
  const std::string heading = ListHeading(config_, figures);
  const bool double_box = EqualNoCase(config_.heading_style.text(), "*DBOX");
  for (List* list : lists_of_area_) {
    // Skips the nameless new files list, which is selected only for counting.
    if (!list->file) continue;
    run_.DebugStatus("Group selection matches ", double_box ? "" : "for ", "list ", list->number);
    list->Write(heading);
  }
}

// Decides by age and kind; the group has already been checked by SelectFor. With a limit of 7 days
// and today as day 1000, day 993 is new and day 992 is not. A file without a valid day is never
// new but still goes into the all files and group lists.
bool FileLists::Takes(const List& list, const ListedFile& file) const {
  const std::optional<int> day = file.uploaded.day;
  const bool is_new = day && today_ - *day <= list.new_file_days;
  switch (list.kind) {
    case Kind::kNewFiles: return is_new && !file.header.IsOffline();
    // A limit of zero or less turns the list off, whereas the general new files list would still
    // take files dated today when its limit is zero.
    case Kind::kGroupNewFiles: return is_new && list.new_file_days > 0;
    default: return true;
  }
}

// Counting and writing are separate: an offline file that a list takes adds to its totals even
// when the configuration keeps its entry out.
void FileLists::Add(const ListedFile& file) {
  const bool has_entry = !file.header.IsOffline() || config_.Has(General::kListOfflineFiles);
  for (List* list : lists_of_area_) {
    if (!Takes(*list, file)) continue;
    list->totals.Add(file.header);
    if (list->kind == Kind::kNewFiles) new_in_area_.Add(file.header);
    if (!has_entry) continue;
    // One buffer serves all entries. It is filled anew for each list because lists differ in
    // whether they show several description lines.
    entry_.clear();
    AppendListEntry(config_, file, list->multi_line, entry_);
    list->Write(entry_);
  }
}

void FileLists::WriteFooter(const AreaFigures& figures) {
  const std::string footer = ListFooter(run_.suite, figures);
  // Counts the area once however many new files it has. new_in_area_ still holds this area's
  // figures, because only SelectFor resets it.
  if (new_in_area_.files > 0) ++areas_with_new_files_;
  for (List* list : lists_of_area_) {
    list->Write(list->kind == Kind::kNewFiles
                    ? NewFilesFooter(run_.suite, new_in_area_, figures.top)
                    : footer);
  }
}

void FileLists::Close(const RunFigures& figures) {
  if (!wanted()) return;
  const auto log_count = [this](std::string_view which, std::int64_t files) {
    WriteLog(run_.suite, StatusText(which, " list = ", files, " files"), Echo::kYes);
  };
  log_count("All files", figures.listed_files);
  // Index 1 is the new files list by the constructor's order. Its totals are kept even when it has
  // no name, so the log gets a count in any case.
  log_count("New files", lists_[1].totals.files);

  for (List& list : lists_) {
    if (!list.file) continue;
    // The all files list has group number -1 and the new files list 0, and both are already logged
    // above. The new files lists of the groups count on from 13 to 24.
    if (list.GroupNumber() > 0) log_count(Concat("Group ", list.GroupNumber()), list.totals.files);
    list.file->WriteLines(
        ListTotals(run_.suite, list.kind == Kind::kAllFiles ? figures.totals : list.totals,
                   list.kind == Kind::kNewFiles ? areas_with_new_files_ : figures.listed_areas,
                   figures.totals.files));
    // Only a list that closed without error is passed on as finished, so an incomplete one is not
    // offered for archiving.
    if (run_.Check(list.file->Close())) finished_.push_back(list.name);
  }
}

}  // namespace kestov
