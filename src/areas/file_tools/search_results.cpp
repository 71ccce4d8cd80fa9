/*
 * Shows the finder's matches as a list and carries out the sysop's actions on the current line.
 * BrowseSearchResults draws the screen and runs a ResultsBrowser, whose loop draws the list, waits
 * for a key and passes it to Handle. Each action works on a FoundFile that CurrentFile builds from
 * the line. The matches themselves are never altered: renames and deletions are kept as changed
 * copies in a map, which EntryAt consults before the matches.
 */
#include "areas/file_tools/search_results.h"

#include <map>

#include "areas/file_tools/found_file.h"
#include "primitives/dates.h"
#include "shared/dialogs.h"
#include "shared/paged_list.h"

namespace kestov {
namespace {

constexpr Rect kPanel = BoxAt(67, 18, 7, 4);

struct Entry {
  FileFindRecord match;
  bool removed = false;  ///< From the disk, by the delete key or by a rename over it.
};

// For a removed file "Deleted" takes the place of the offline and deleted marks, while the private
// mark stays.
std::string ListLine(int number, const Entry& entry) {
  const FileFindRecord& match = entry.match;
  const std::string marks = entry.removed
                                ? Concat("Deleted ", match.private_mark.text())
                                : Concat(match.offline_mark.text(), ' ', match.private_mark.text(),
                                         ' ', match.deleted_mark.text());
  return Concat(StrFormatNumber(number, "#### "), match.name.padded(),
                "  Area: ", StrFormatNumber(match.area, "#### "),
                StrFormatNumber(match.kilobytes, "#####kb "),
                StrFormatNumber(match.downloads, "#### "), marks);
}

void DrawResultsScreen(const Suite& suite) {
  DrawShadedScreen();
  ScreenPrintAt(Fit(suite.Text(msg::kFileToolsResultsTitle), kScreenColumns), 1, 1,
                suite.ScreenColour(1));
  DrawTitledPanel("Search Results", kPanel);
  ScreenColorRegion({22, 10, 22, 76}, colour::kShadow);
  ScreenColorRegion({5, 75, 21, 76}, colour::kShadow);
}

std::string DateOrNever(const HostPackedDate& date) {
  return date.empty() ? "Never" : LongDate(date.date());
}

void ShowDetails(const Suite& suite, const FoundFile& file) {
  // The label message is cut into slots of this width, one for each value in the order below, on
  // rows 11 to 15. Its last ten columns follow the description length on row 15.
  constexpr int kLabelWidth = 10;
  const std::optional<HostFileHeader> header = file.Header();
  // A file without a header has no details, so no box opens.
  if (!header) return;
  const std::string values[] = {
      std::string(header->uploader.empty() ? "Harbex" : header->uploader.text()),
      DateOrNever(header->file_date),
      DateOrNever(header->last_download),
      DateOrNever(header->uploaded),
      Concat(header->description_length),
  };
  const std::string labels = suite.Text(msg::kFileToolsDetailLabels);
  const Popup box(file.name(), BoxAt(50, 7, 16, 10), suite.ScreenColour(1));
  for (int line = 0; line < std::ssize(values); ++line) {
    ScreenPrintAt(Slot(labels, line, kLabelWidth), 11 + line, 18, suite.ScreenColour(4));
    ScreenPrintAt(values[line], 11 + line, 29, suite.ScreenColour(2));
  }
  ScreenPrintAt(Right(labels, kLabelWidth), 15, 34, suite.ScreenColour(4));
  WaitKey();
}

/// True also when there is nothing to overwrite.
bool MayOverwrite(const Suite& suite, const std::string& path) {
  if (!FileExists(path)) return true;
  const SavedRegion under(kMessageBoxRegion);
  DrawMessageBox(suite.Text(msg::kFileToolsOverwrite));
  // Any key but Y refuses, Enter and Esc included.
  return UpperCaseKey(WaitKey()) == 'Y';
}

/// Without the directory, so that the reason always has room in the message box.
std::string FailureText(std::string_view what, const FileError& error) {
  return Concat(what, ' ', Describe({error.code, FileNameOf(error.path)}));
}

// Keeps references to the board and the matches, so both must outlive it.
class ResultsBrowser {
 public:
  ResultsBrowser(const FileToolBoard& board, const Records<FileFindRecord>& matches)
      : board_(board),
        suite_(board.suite),
        matches_(matches),
        list_({kPanel.Inside(), colour::kBlack, colour::kGrey, suite_.ScreenColour(4)}, {},
              matches.Count(), [this](int number) { return ListLine(number, EntryAt(number)); }) {}

  // Esc at the list returns to the menu, while Esc at a note sets `leaving_` and ends the tools
  // before the list is drawn again.
  AfterFileTool Run() {
    while (!leaving_) {
      list_.Draw();
      ShowFileToolStatus(suite_.Text(msg::kFileToolsResultsKeys));
      const Key key = WaitKey();
      if (key == key::kEsc) return AfterFileTool::kMenu;
      Handle(key);
    }
    return AfterFileTool::kLeave;
  }

 private:
  void Handle(Key key) {
    switch (key) {
      case key::kEnter: ShowDetails(suite_, CurrentFile()); break;
      case key::Alt('C'): Copy(CurrentFile()); break;
      case key::Alt('R'): Rename(CurrentFile()); break;
      case key::Alt('D'):
      case key::kDel: Delete(CurrentFile()); break;
      case key::kHome:
      case key::kEnd:
      case key::kPgUp:
      // The changes are dropped before the list handles the key, so that it draws its lines from
      // the matches again.
      case key::kPgDn: changed_on_page_.clear(); [[fallthrough]];
      default: list_.HandleKey(key);
    }
  }

  Entry EntryAt(int number) const {
    const auto changed = changed_on_page_.find(number);
    return changed == changed_on_page_.end() ? Entry{matches_.OrEmpty(number)} : changed->second;
  }

  // The first change to a line copies it into the map; later ones find that copy. The reference
  // holds until a page key clears the map.
  Entry& EntryToChange(int number) {
    return changed_on_page_.try_emplace(number, EntryAt(number)).first->second;
  }
  Entry& CurrentEntry() { return EntryToChange(list_.current()); }

  /// The delete key on the line of a file that was replaced must not remove its successor.
  void MarkReplaced(int area, std::string_view name) {
    // Only the lines on view are searched, as changes are kept for the current page alone.
    for (int number = list_.first(); number < list_.first() + list_.rows_shown(); ++number) {
      const FileFindRecord match = EntryAt(number).match;
      // The area must agree too, since the same name in another area is another file.
      if (match.area == area && EqualNoCase(match.name.text(), name)) {
        EntryToChange(number).removed = true;
      }
    }
  }

  // The file base is loaded afresh for each action. The name comes from the changed line, so an
  // action after a rename finds the file under its new name.
  FoundFile CurrentFile() const {
    const FileFindRecord match = EntryAt(list_.current()).match;
    return {board_.LoadFileBase().Area(match.area), match.name.text()};
  }

  /// Esc at the note leaves the tools.
  void Note(std::string_view text) { leaving_ = ShowMessageBox(text) == key::kEsc; }

  std::string AskPath(PathKind kind, const std::string& suggestion) {
    std::string answer = InputPath(suite_, kind, suggestion, suite_.ScreenColour(1));
    if (!answer.empty()) last_answer_ = answer;
    return answer;
  }

  // A name that is not plain is offered again for correction until it is accepted or left empty,
  // which callers take as giving up.
  std::string AskNewName() {
    std::string name = AskPath(PathKind::kFileName, "");
    while (!name.empty() && !IsPlainFileName(name)) {
      TonePlay(Tune::kRefused);
      name = AskPath(PathKind::kFileName, name);
    }
    return name;
  }

  void Copy(const FoundFile& file) {
    const std::string source = file.Path();
    if (!FileExists(source)) return Note(suite_.Text(msg::kFileToolsFileMissing));
    const std::string directory = AskPath(PathKind::kDirectory, last_answer_);
    // Joined without a separator, so the directory has to end with its own.
    const std::string target = directory + file.name();
    // The order matters. An empty directory would make the target a bare name, and a copy onto the
    // file itself would first ask whether to overwrite it.
    if (directory.empty() || IsSameFile(source, target) || !MayOverwrite(suite_, target)) return;
    ShowStatusLine(Concat("Copying ", source, " to ", directory, "..."), suite_.ScreenColour(2),
                   colour::kWhiteOnBlue);
    // Brings the notice to the screen before the copy begins.
    ScreenRefresh();
    Must(FileCopy(source, target), {Unit::kFileutil, 1070});
  }

  void Rename(const FoundFile& file) {
    // Either the file or its header is enough for a rename; it is refused only when both are
    // missing.
    if (!FileExists(file.Path()) && !file.Header()) {
      return Note(suite_.Text(msg::kFileToolsFileMissing));
    }
    const std::string name = AskNewName();
    const std::string target = file.PathOf(name);
    // A name that differs only in case counts as unchanged. IsSameFile also catches another
    // spelling of the same path.
    if (name.empty() || EqualNoCase(name, file.name()) || IsSameFile(file.Path(), target)) return;
    if (!MayOverwrite(suite_, target)) return;
    // On failure the line keeps its old name, as it is changed only further down.
    if (const Status renamed = file.Rename(name); !renamed) {
      return Note(FailureText("Not renamed.", renamed.error()));
    }
    // Must come before the current line takes the new name, or that line would match too and be
    // marked as deleted. When A.ZIP becomes B.ZIP, an older B.ZIP line of the same area is marked,
    // and then the current line is renamed.
    MarkReplaced(CurrentEntry().match.area, name);
    CurrentEntry().match.name = StrUpperCase(name);
    if (!file.HasHeaderFile()) Note(suite_.Text(msg::kFileToolsFileMissing));
  }

  void Delete(const FoundFile& file) {
    // A line already marked as removed is left alone, since another file may now bear its name.
    if (CurrentEntry().removed) return;
    const Result<bool> removed = file.Delete();
    if (!removed) return Note(FailureText("Not deleted.", removed.error()));
    // False when no file was on disk; the line then does not change to "Deleted", though the
    // header was marked.
    CurrentEntry().removed = *removed;
  }

  const FileToolBoard& board_;
  const Suite& suite_;
  const Records<FileFindRecord>& matches_;
  /// A page that is turned to shows the files as the search found them.
  std::map<int, Entry> changed_on_page_;
  PagedList list_;
  std::string last_answer_;
  bool leaving_ = false;
};

}  // namespace

AfterFileTool BrowseSearchResults(const FileToolBoard& board,
                                  const Records<FileFindRecord>& matches) {
  if (matches.empty()) {
    TonePlay(Tune::kRefused);
    return AfterFileTool::kMenu;
  }
  // Has to precede the browser, which draws its list inside this panel.
  DrawResultsScreen(board.suite);
  return ResultsBrowser(board, matches).Run();
}

}  // namespace kestov
