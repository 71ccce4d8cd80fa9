/*
 * Carries one pass through in a fixed order: screen, host check, logs and messages, defaults, a
 * test of the drives, the walk over the areas, the summary, the recent downloads, the archives and
 * the date of the run. The ProcessorRun goes through all of it and gathers the outcome, so a step
 * that fails softly does not stop the later ones. The date at the end depends on that outcome,
 * which is why it is stored last.
 */
#include "processor/pass.h"

#include "platform/process.h"
#include "primitives/screen.h"
#include "processor/area_walk.h"
#include "processor/list_archiver.h"
#include "processor/recent_downloads.h"
#include "shared/host.h"

namespace kestov {
namespace {

constexpr int kAreasWhenDebugging = 15;

void DrawScreen(const Suite& suite) {
  ScreenClear();
  ScreenPrintAt(
      Fit(Concat("     ", kSuiteTitle, "  File-base processor  ", suite.config.bbs_name.text()),
          kScreenColumns),
      1, 1, colour::kYellowOnRed);
  ScreenPrintAt(
      Fit("     KESTOV.DOC explains the switches, and KESTOV.LOG records this run", kScreenColumns),
      kStatusRow, 1, colour::kYellowOnRed);
  // Output now stays in rows 2 to 23, so the title in row 1 is not scrolled away.
  SetViewport(2, 23);
}

void OpenLogsAndMessages(const ProcessorRun& run) {
  const Suite& suite = run.suite;
  // The debug log comes first, because the steps below already report to it.
  run.OpenDebugLog();
  if (!FileExists(suite.log_path)) {
    Must(FileOpenPatiently(suite.log_path, OpenMode::kAppend), {Unit::kKestovc, 98});
    run.WriteDebugLine("Log file '", suite.log_path, "' created");
  }
  WriteLogHeader(suite, kLogTitle);

  // The wording is fixed in the code because the messages are not open until the next statement.
  // Later steps may use suite.Text.
  if (!FileExists(suite.File(kLanguageFile))) Refuse(StatusText("Language file missing!"));
  suite.messages.Open({Unit::kKestovc, 122});

  const FreeMemory memory = MeasureFreeMemory();
  run.DebugStatus("Free memory :", SignedText(memory.far_bytes), " bytes");
  run.DebugStatus("Free stack  :", SignedText(memory.stack_bytes), " bytes");
  run.DebugStatus("Free heap   :", SignedText(memory.string_bytes), " bytes");
  run.DebugStatus("KESTOV search path is '", suite.directory, '\'');
  run.DebugStatus("Harbex search path is '", suite.host_directory, '\'');
}

/// For this run only; nothing of it is stored.
void FillInDefaults(Suite& suite) {
  KestovConfig& config = suite.config;
  if (config.undescribed_text.empty()) config.undescribed_text = "Not described yet";
  if (config.offline_text.empty()) config.offline_text = "<Offline>";
  // Columns 1 to 78 are accepted. A stored 0 or 79 becomes 38, which puts the description on the
  // entry's own line.
  if (config.description_column < 1 || config.description_column >= kListWidth) {
    config.description_column = kColumnAfterEntry;
  }
  if (const std::string name = config.list_header_file.text(); !name.empty() && !FileExists(name)) {
    WriteLog(suite, StatusText("Unable to locate header file (", name, ')'));
    // Once the name is cleared, later steps see a configuration without a header file and do not
    // try to open the missing one.
    config.list_header_file = "";
  }
}

FileBase LoadFileBase(const ProcessorRun& run, const HostPaths& paths) {
  const Suite& suite = run.suite;
  run.WriteDebugLine(suite.Text(msg::kHostConfigRead));
  FileBase file_base(suite, paths.file_base, {Unit::kKestovc, 253}, {Unit::kKestovc, 260});
  run.WriteDebugLine(suite.Text(msg::kFileAreasOpened));
  run.WriteDebugLine(suite.Text(msg::kFilePathsOpened));
  return file_base;
}

RunFigures WalkFileBase(ProcessorRun& run, const FileBase& file_base, int area_count,
                        FileLists& lists) {
  const AreaHeaders headers(run);
  PrintLine();
  // Constructing the side lists already opens or deletes their files, so this must come before the
  // walk that fills them.
  SideLists side_lists(run);
  AreaReports reports(run);
  lists.Open();
  PrintLine();

  const RunFigures figures =
      WalkAreas(run, file_base, area_count, {lists, side_lists, reports, headers});

  // The writers are closed after the walk because the reports and the lists need the final figures
  // for their endings. Closing the lists here also comes before ArchiveLists asks for the finished
  // ones.
  side_lists.Close();
  reports.Close(figures.totals);
  lists.Close(figures);
  return figures;
}

void LogSummary(const Suite& suite, const RunFigures& figures) {
  const auto log = [&suite](MessageId label, std::int64_t count) {
    WriteLog(suite, suite.Text(label) + SignedText(count));
  };
  log(msg::kBadRecordsLabel, figures.bad_records);
  log(msg::kListedAreasLabel, figures.listed_areas);
  log(msg::kTotalFilesLabel, figures.totals.files);
  log(msg::kTotalKilobytesLabel, figures.totals.kilobytes);
  log(msg::kTotalDownloadsLabel, figures.totals.downloads);
  // The count is logged just when the list of undescribed files is switched on.
  if (suite.config.Has(Further::kNoDescriptionList)) {
    log(msg::kUndescribedFilesLabel, figures.undescribed_files);
  }
  WriteLog(suite, StatusText("Area processing completed"));
}

/// The record is read anew, so that what the sysop changed during the run is kept. The date says
/// that the night's lists and screens were written, so a pass that lost any of them keeps the old.
void StoreDateOfRun(ProcessorRun& run) {
  run.WriteDebugLine("Update config file's last run date");
  // Any step that has failed so far has moved the outcome away from kDone, and the stored date
  // then stays as it was.
  if (run.outcome != Outcome::kDone) return;
  run.Check(
      UpdateConfig(run.suite, [](KestovConfig& config) { config.last_run = ToDdmmyy(Today()); }));
}

}  // namespace

bool ProcessFileAreas(ProcessorRun& run) {
  Suite& suite = run.suite;
  DrawScreen(suite);
  const int max_areas = RequireSupportedHost(suite, "1.48g0+", kLogTitle).max_file_areas;
  OpenLogsAndMessages(run);
  FillInDefaults(suite);

  const std::optional<std::string> host_config = FindHostConfig(suite.host_directory);
  std::optional<HostPaths> paths;
  if (host_config) paths = Must(ReadHostPaths(*host_config), {Unit::kKestovc, 242, 244});
  // A pass that cannot reach the areas, the screens or the archives leaves the last good lists and
  // reports as they are. Each drive that keeps one away is named.
  const KestovConfig& config = suite.config;
  std::vector<std::string> directories{config.screen_directory.text()};
  // The archive drive matters just when an archiver is chosen, so an unset one cannot stop a pass
  // that packs nothing.
  if (config.archiver != 0) directories.push_back(config.archive_directory.text());
  if (paths) directories.push_back(paths->file_base);
  bool reached = true;
  // Reaches stands on the left so that it is called for every directory. The other way round, the
  // first unreachable drive would end the calls by short circuit, and a second one would not be
  // named.
  for (const std::string& directory : directories) reached = run.Reaches(directory) && reached;
  if (!reached) return false;

  FileLists lists(run);
  RunFigures figures;
  if (paths) {
    const int area_count = run.switches.first_areas_only ? kAreasWhenDebugging : max_areas;
    // The loaded file base is a temporary that lives until this statement ends, so it is gone
    // before the archiving starts. `lists` is declared outside because its finished lists are
    // needed afterwards.
    figures = WalkFileBase(run, LoadFileBase(run, *paths), area_count, lists);
  } else {
    // Without a host configuration no area is walked and the run is marked as failed, yet the
    // steps below still take place.
    run.Fail(suite.Text(msg::kNoHostConfig));
  }
  LogSummary(suite, figures);

  if (suite.config.Has(Output::kRecentDownloads) && run.Check(WriteTodayDownloads(suite))) {
    SetTextColour(colour::kWhite);
    WriteLog(suite, suite.Text(msg::kRecentDownloadsDone), Echo::kYes);
  }
  ArchiveLists(run, lists.finished());
  run.WriteDebugLine("Close files and clean up");
  StoreDateOfRun(run);
  return true;
}

}  // namespace kestov
