/*
 * Visits the areas from 1 up to the given count once and gives their figures to the lists, side
 * lists, reports and area headers. For an area, the walk starts a screen line, reads the file
 * headers, adds each visible file to the figures and the lists, then completes the line and passes
 * the figures on. The writers are called in a fixed order, since the lists must be selected for
 * the area before a heading, entry or footer is written. Sums for the whole run gather in one
 * object and are returned at the end.
 */
#include "processor/area_walk.h"

#include "platform/drives.h"
#include "platform/process.h"
#include "primitives/screen.h"
#include "shared/host.h"

namespace kestov {
namespace {

constexpr int kLongestDescription = 2048;
// Compared with the number of areas in the run, not with the current one: with 15 areas the
// display is refreshed after each, with 16 it is not shown at all.
constexpr int kMostAreasWithMemoryDisplay = 15;

void ShowMemory() {
  const FreeMemory memory = MeasureFreeMemory();
  ScreenPrintAt(StatusText("Free heap   :", StrFormatNumber(memory.string_bytes, "######")), 2, 59,
                colour::kWhite);
  ScreenPrintAt(StatusText("Free stack  :", StrFormatNumber(memory.stack_bytes, "######")), 3, 59,
                colour::kWhite);
}

void PrintIn(Colour colour, std::string_view text, int column = 1) {
  SetTextColour(colour);
  PrintTab(column);
  Print(text);
}

// Leaves the cursor on the line, which EndAreaLine completes after the files have been read.
// Whatever prints in between has to move to a new line first.
void BeginAreaLine(const AreaFigures& figures) {
  PrintIn(colour::kGrey, StatusText());
  PrintIn(colour::kYellow, "Area: ");
  PrintIn(colour::kLightMagenta, StrFormatNumber(figures.area.number, " #### "));
  PrintIn(colour::kWhite, figures.name);
}

// The masks are 10, 12 and 10 characters wide, so from columns 46, 57 and 70 the figures end at
// 55, 68 and 79, with one blank column between neighbours.
void EndAreaLine(const Totals& totals) {
  PrintIn(colour::kLightCyan, FormatFigure(totals.kilobytes, "#,###,###k"), 46);
  PrintIn(colour::kLightGreen, FormatFigure(totals.files, "##,### files"), 57);
  PrintIn(colour::kLightBlue, FormatFigure(totals.downloads, "##,### D/L"), 70);
  PrintLine();
}

/// At least one line, for a text that is not blank. No line holds a line break or other control
/// character of the uploader's, which could pass for the start of another entry or act on a
/// caller's terminal.
std::vector<std::string> DescriptionLines(std::string text, int width, bool wrap) {
  std::vector<std::string> lines;
  if (wrap) {
    // The first line is kept whatever it holds, because the erased range starts at the second line
    // at the earliest. The lines "Tool", "  " and "more" leave just "Tool".
    lines = WrapText(text, width);
    // A line of nothing but blanks ends the description; the LF of an empty line does not.
    lines.erase(std::max(std::ranges::find_if(lines, StrIsBlank), lines.begin() + 1), lines.end());
  } else {
    // The smaller of the two lengths is used because resize would otherwise pad a short text with
    // null characters.
    text.resize(std::min(StrLength(text), width));
    lines.push_back(std::move(text));
  }
  for (std::string& line : lines) {
    // The line feed goes before PrintableText sees the line, so that it is not treated as a
    // character of the text.
    if (wrap && line.starts_with('\n')) line.erase(0, 1);
    line = PrintableText(line);
  }
  while (lines.size() > 1 && StrIsBlank(lines.back())) lines.pop_back();
  return lines;
}

// Serves one pass. It holds references to the run, its configuration and the writers, so all of
// them must outlive it.
class AreaWalk {
 public:
  // The initialiser of codes_ reads config_, so config_ must stay declared before it: members are
  // initialised in order of declaration.
  AreaWalk(ProcessorRun& run, const Writers& writers)
      : run_(run),
        config_(run.suite.config),
        writers_(writers),
        codes_(config_.Has(AreaAndWeb::kStripCodes) ? run.suite.Text(msg::kColourCodes) : "") {}

  const RunFigures& figures() const { return run_figures_; }

  // An area that returns early never reaches Finish, so it adds nothing to the run's totals and is
  // not passed to the reports or the headers.
  void Visit(const FileArea& area) {
    DebugDefinition(area);
    // A level equal to the limit is still processed: with a limit of 100, level 100 passes and 101
    // is left out.
    if (area.record.list_access.level > config_.highest_level) {
      run_.WriteDebugLine(run_.suite.Text(msg::kAreaLevelTooHigh),
                          StrFormatNumber(area.number, " ####"));
      return;
    }
    // AreaFigures refers to the area instead of copying it, so it is valid only as long as the
    // argument of this visit.
    AreaFigures figures{area, StrTrim(area.record.name.text())};
    if (figures.name.empty()) return;
    // The test is for a missing result, not for an empty one: an area whose header file holds no
    // records goes on with zero figures.
    const std::optional<Records<HostFileHeader>> files = LoadFiles(area);
    if (!files) return;

    BeginAreaLine(figures);
    // Has to come before the first List(), since it selects the lists that take this area's files.
    const bool listed = BeginInLists(figures);
    std::optional<HostFileText> descriptions = OpenDescriptions(area);
    if (!descriptions) return;
    for (const HostFileHeader& file : *files) {
      // Deleted and private files are left out of both the figures and the lists.
      if (file.IsDeleted() || file.IsPrivate()) continue;
      Count(file, &file == files->data(), figures);
      if (listed) List(file, figures, *descriptions);
    }
    // Must run before Finish, which reports the directory that this call may leave in
    // unreached_directory_.
    CompareWithDisk(area, files->Count());
    Finish(figures, listed);
  }

 private:
  void DebugDefinition(const FileArea& area) const {
    run_.DebugStatus("File Path record : ", area.record.path_record);
    run_.DebugStatus("Download security: ", area.path.download_access.level);
    run_.DebugStatus("Read area ", area.number, " definition from Harbex filebase");
    run_.DebugStatus("Area # ", area.number, " security level: ", area.record.list_access.level,
                     ", Group ", area.record.group);
  }

  /// Nothing, after a warning, when the area has to be passed over.
  std::optional<Records<HostFileHeader>> LoadFiles(const FileArea& area) const {
    const std::string path = area.HeaderPath();
    const auto file = RecordFile<HostFileHeader>::Open(path);
    // Existence is checked only after opening has failed, to tell a missing file from one that is
    // there but cannot be opened. Each case has its own message, and both pass over the area.
    if (!file && !FileExists(path)) {
      const std::string line =
          Concat("FLH0", area.number, ": Target not found or is empty: ", path);
      SetTextColour(colour::kLightRed);
      PrintLine(line);
      run_.WriteDebugLine(line);
      return std::nullopt;
    }
    if (!file) {
      PrintLine(StatusText("Warning: Unable to open '", path, '\''));
      run_.DebugStatus("OPEN # ", area.number, ": Unable to open source file: ", path,
                       ". Area skipped");
      return std::nullopt;
    }
    run_.DebugStatus("OPEN # ", area.number, ":FILEPATH=", area.file_base_directory);
    run_.WriteDebugLine("  TARGET ", area.number, ": is at ", path);
    Records<HostFileHeader> files = Must(file->ReadAll(), {Unit::kKestovc, 666});
    if (files.empty()) {
      run_.DebugStatus("COUNT #", area.number, ": Area has no files!: ", path, ". Area skipped");
    }
    return files;
  }

  /// True when the area's files go into the lists.
  bool BeginInLists(const AreaFigures& figures) {
    const FileArea& area = figures.area;
    const bool on_master_list = area.record.options.Has(AreaOption::kMasterList);
    run_.DebugStatus("Area # ", area.number, " CDROM Area: ", area.path.IsCdRom() ? "YES" : "NO");
    // Called before any of the returns below, so that the selection made for the previous area is
    // cleared even when this one is not listed.
    writers_.lists.SelectFor(area);
    run_.DebugStatus("Harbex MASTER LIST switch is ", on_master_list ? "ON" : "OFF");
    if (!on_master_list || !writers_.lists.wanted()) return false;
    if (area.path.IsCdRom() && !config_.Has(Output::kCdRomInLists)) return false;
    ++run_figures_.listed_areas;
    writers_.lists.WriteHeading(figures);
    return true;
  }

  std::optional<HostFileText> OpenDescriptions(const FileArea& area) const {
    run_.DebugStatus("DESC: Loading descriptions from ", area.TextPath());
    Result<HostFileText> descriptions = area.Descriptions();
    // Moves the opened text out of the result rather than copying it.
    if (descriptions) return *std::move(descriptions);
    run_.DebugStatus("    Could NOT open ", area.number, ". Record not retrieved");
    // Ends the area's line, which is still being printed, so that the error starts on a line of
    // its own.
    PrintLine();
    SetTextColour(colour::kLightRed);
    WriteLog(run_.suite,
             StatusText("Could not open ", area.TextPath(),
                        ". Error = ", static_cast<int>(descriptions.code())),
             Echo::kYes);
    return std::nullopt;
  }

  // Adds one visible file to the area's totals and keeps the most downloaded one so far. An
  // offline file counts only when the configuration lists offline files.
  void Count(const HostFileHeader& file, bool is_first, AreaFigures& figures) {
    TopFile& top = figures.top;
    if (!file.IsOffline() || config_.Has(General::kListOfflineFiles)) {
      figures.totals.Add(file);
      // Only a higher count replaces the leader, so the earliest of equals stays: with downloads
      // of 3, 8 and 8, the second file wins.
      if (is_first || file.downloads > top.downloads) {
        top = {std::string(file.name.text()), file.downloads, file.size,
               file.downloads > 0 ? FormatFileDate(file.last_download, file).text : ""};
      }
    }
    // A placeholder while no file has a download; the first file that has one replaces the whole
    // entry. An area without visible files never gets here, so its name stays empty.
    if (top.downloads == 0) top.name = "<Nothing>";
  }

  // A file whose description cannot be read is noted and left out of the lists, although Count has
  // already added it to the area's totals.
  void List(const HostFileHeader& file, const AreaFigures& figures, HostFileText& descriptions) {
    const Result<std::string_view> stored = descriptions.Description(file, kLongestDescription);
    if (!stored) {
      NoteBadPointer(file, stored.error());
      return;
    }
    std::vector<std::string> lines = Lay(*stored);
    if (lines.empty()) {
      // Supplies the configured text so that the entry has the line which ListedFile requires.
      lines.push_back(config_.undescribed_text.text());
      writers_.side_lists.AddUndescribed(figures, file);
      ++run_figures_.undescribed_files;
    }
    ++run_figures_.listed_files;
    writers_.lists.Add({file, FormatFileDate(file.uploaded, file), std::move(lines)});
  }

  /// The description as the lists show it; no lines when it has no text.
  std::vector<std::string> Lay(std::string_view stored) const {
    // Codes are stripped before the test for blanks, so a description made up of nothing but codes
    // counts as undescribed.
    std::string text = StripCodes(stored, codes_);
    if (StrIsBlank(PrintableText(text))) return {};
    const int width = kListWidth - config_.description_column;
    // Only the measured length is trimmed, not the text itself, so trailing blanks alone do not
    // cause wrapping. Leading blanks count towards the width only when codes are being stripped.
    const bool wrap = config_.Has(Further::kWrapDescriptions) &&
                      StrLength(codes_.empty() ? StrTrim(text) : TrimRight(text)) > width;
    return DescriptionLines(std::move(text), width, wrap);
  }

  // Both kinds of failure count as a bad record, but an invalid parameter goes only to the debug
  // output, while the others are also logged with the path of the file.
  void NoteBadPointer(const HostFileHeader& file, const FileError& error) {
    ++run_figures_.bad_records;
    if (error.code == DosErrorCode::kInvalidParameter) {
      run_.DebugStatus("DESC: Could not resolve to", SignedText(file.description_offset),
                       ". Record not retrieved");
      return;
    }
    run_.DebugStatus("DESC: Bad length pointer at ", file.description_offset, ", length is ",
                     file.description_length, ". Record not retrieved");
    // The first warning breaks off the area's line; a second one already starts in column 1 and
    // needs no further line break.
    if (CursorPosition().column > 1) PrintLine();
    WriteLog(run_.suite, StatusText("WARNING: Bad pointer in ", error.path), Echo::kYes);
  }

  // An invalid date is logged, counted as a bad record and shown as today's, but the day stays
  // empty, so the file never passes for new. Each call counts: a file with a bad upload date and a
  // bad last download date can add two.
  FileDate FormatFileDate(HostPackedDate stored, const HostFileHeader& file) {
    constexpr int kInvalidDay = -32768;
    const std::optional<int> day = DateToDays(stored.date());
    if (!day) {
      ++run_figures_.bad_records;
      const auto column = [](int number) { return StrFormatNumber(number, "########"); };
      WriteLog(run_.suite, StatusText("Invalid date: ", Fit(file.name.text(), 13),
                                      column(ToDdmmyyyy(stored.date())), column(kInvalidDay),
                                      column(file.size)));
    }
    return {ShortDate(day ? stored.date() : Today(), config_.date_order(), '/'), day};
  }

  // Only logs a difference; neither the figures nor the lists change. CD-ROM areas are compared
  // only when the run's switch asks for it.
  void CompareWithDisk(const FileArea& area, int records) {
    if (area.path.IsCdRom() && !run_.switches.count_cd_roms) return;
    const std::string directory = area.DownloadDirectory();
    if (!DriveIsValid(DriveOf(directory))) {
      // Every area on that drive would count nothing: once is enough to say what is missing. It is
      // said below the area's line, which is still being printed.
      unreached_directory_ = directory;
      return;
    }
    const int on_disk = FileCount(directory) - 1;  // One of them is FILES.BBS.
    // With 41 files in the directory on_disk is 40, which agrees with 40 records and logs nothing.
    if (on_disk == records) return;
    WriteLog(run_.suite, StatusText(StrFormatNumber(area.number, "Area ####"),
                                    " Count error: On disk", SignedText(on_disk),
                                    " files, Harbex says ", SignedText(records), " files"));
  }

  // Completes the area once all its files have been seen, since each writer called here receives
  // the final totals.
  void Finish(const AreaFigures& figures, bool listed) {
    writers_.side_lists.EndArea(figures);
    if (listed) writers_.lists.WriteFooter(figures);
    EndAreaLine(figures.totals);
    // Comes after EndAreaLine so that the message stands below the area's line. The exchange
    // empties the member, so the next area does not report the same directory again.
    if (unreached_directory_) run_.Reaches(*std::exchange(unreached_directory_, {}));
    run_.DebugStatus("Area :", figures.area.HeaderPath(), " has", SignedText(figures.totals.files),
                     " files occupying", SignedText(figures.totals.kilobytes), " kbytes");
    run_figures_.totals += figures.totals;
    writers_.reports.Add(figures);
    writers_.headers.Write(figures);
  }

  ProcessorRun& run_;
  const KestovConfig& config_;
  const Writers& writers_;
  const std::string codes_;  ///< Empty when none are stripped.
  RunFigures run_figures_;
  std::optional<std::string> unreached_directory_;  ///< The area's, on a drive that has none.
};

}  // namespace

RunFigures WalkAreas(ProcessorRun& run, const FileBase& file_base, int area_count,
                     const Writers& writers) {
  AreaWalk walk(run, writers);
  // Areas are numbered from 1. A count of zero visits nothing and returns figures that are all
  // zero.
  for (int number = 1; number <= area_count; ++number) {
    walk.Visit(file_base.Area(number));
    if (area_count <= kMostAreasWithMemoryDisplay) ShowMemory();
  }
  return walk.figures();
}

}  // namespace kestov
