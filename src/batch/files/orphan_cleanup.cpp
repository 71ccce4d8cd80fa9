#include "batch/files/file_jobs.h"
#include "primitives/keyboard.h"
#include "primitives/screen.h"
#include "records/area_paths.h"
#include "records/host_files.h"

namespace kestov {
namespace {

/// An area in use goes by the path record that it names, and is never taken for an orphan merely
/// because that record is missing.
bool HasBlankPath(int number, const HostFileArea& area, const Records<HostFilePath>& paths) {
  if (!area.InUse()) return paths.OrEmpty(number).download_path.empty();
  const HostFilePath* path = paths.Find(area.path_record);
  return path != nullptr && path->download_path.empty();
}

class Cleanup {
 public:
  explicit Cleanup(const JobRequest& request)
      : suite_(request.suite), directory_(request.paths.file_base) {}

  void Visit(int area, bool path_is_blank) {
    const std::string header = BuildAreaHeaderPath(directory_, area);
    // The area's .ASC is the header screen that the processor writes beside the header file.
    const std::string companion = BuildAreaScreenPath(directory_, area);
    const bool has_header = FileExists(header);
    Print(StrFormatNumber(area, "Area #####"));
    if (has_header && path_is_blank) {
      PrintLine(' ', header);
      OfferToDelete(header, companion);
      return;
    }
    PrintLine(" located at ", header);
    // The stray screen is reported under the line of the area that it belonged to.
    if (!has_header && FileExists(companion)) DeleteStray(companion);
  }

  bool aborted() const { return aborted_; }
  Outcome outcome() const { return outcome_; }

 private:
  void DeleteStray(const std::string& path) {
    if (const Status deleted = FileDeletePatiently(path)) {
      WriteLog(suite_, Concat("CLEAN: ", path, " deleted"), Echo::kYes);
    } else {
      outcome_ = LogFailure(suite_, deleted.error());
    }
  }

  void OfferToDelete(const std::string& header, const std::string& companion) {
    Print("    --> found but path is blank.. Delete (Y/n/a) ");
    TonePlay(Tune::kRefused);
    // Whatever a script happens to have on its input is no answer.
    switch (HasTerminal() ? UpperCaseKey(WaitKey()) : 'N') {
      case 'Y': Delete(header, companion); break;
      case 'N': PrintLine(" Skipped"); break;
      case 'A':
        PrintLine();
        PrintLine("Processing aborted");
        aborted_ = true;
        break;
      default: PrintLine();
    }
  }

  void Delete(const std::string& header, const std::string& companion) {
    Status deleted = FileDeletePatiently(header);
    if (deleted) deleted = FileDeleteIfPresent(companion);
    PrintLine(deleted ? " Deleted" : "");
    if (!deleted) outcome_ = LogFailure(suite_, deleted.error());
  }

  const Suite& suite_;
  std::string directory_;
  bool aborted_ = false;
  Outcome outcome_ = Outcome::kDone;
};

Outcome WalkAreas(const JobRequest& request, const Records<HostFilePath>& paths) {
  const Suite& suite = request.suite;
  if (DirectoryExists(request.paths.file_base).code() == DosErrorCode::kInvalidDrive) {
    PrintLine("? Error in configuration file. Cannot continue");
    return Outcome::kFailed;
  }
  // Without the areas, a live one could not be told from an orphan.
  const auto areas = LoadRecords<HostFileArea>(suite.HostFile(kFileAreasFile));
  if (!areas) return LogFailure(suite, areas.error());

  Cleanup cleanup(request);
  for (int area = 1; area <= request.host.max_file_areas && !cleanup.aborted(); ++area) {
    cleanup.Visit(area, HasBlankPath(area, areas->OrEmpty(area), paths));
  }
  return cleanup.outcome();
}

}  // namespace

Outcome CleanFileBase(const JobRequest& request) {
  const Suite& suite = request.suite;
  WriteLog(suite, suite.Text(msg::kOrphansStarted));
  const std::string paths = suite.HostFile(kFilePathsFile);
  if (!FileExists(paths)) Refuse("? Unable to locate FILEPATH.HRB. Cannot continue");
  const Outcome outcome =
      WalkAreas(request, Must(LoadRecords<HostFilePath>(paths), {Unit::kOrphans, 6, 15}));
  PrintLine("Processing completed.");
  WriteLog(suite, suite.Text(msg::kOrphansEnded));
  return outcome;
}

}  // namespace kestov
