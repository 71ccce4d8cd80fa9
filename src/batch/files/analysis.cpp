/*
 * Collects figures about user levels and file areas, and has them written as a report.
 * AnalyseFileBase first checks that the host's files exist; MakeReport then fills one
 * FileBaseAnalysis in two steps, levels before areas, and opens the report only when both have
 * succeeded. Errors come back as a Status and are logged in one place, so the closing log line is
 * written after a failure as well.
 */
#include <map>

#include "batch/files/analysis_report.h"
#include "batch/files/file_jobs.h"
#include "primitives/screen.h"
#include "records/host_users.h"

namespace kestov {
namespace {

constexpr std::string_view kReportFile = "HrbScan.Rpt";
constexpr std::string_view kPreviousReportFile = "HrbScan.Bak";

std::string UsersPath(const JobRequest& request) { return Concat(request.paths.users, kUsersFile); }

/// The message about the first of the host's files that is missing.
std::optional<MessageId> FindMissingFile(const JobRequest& request) {
  // The order decides which message appears when several files are missing, because only the first
  // is reported.
  if (!FileExists(request.suite.HostFile(kLimitsFile))) return msg::kScanNoLimitsFile;
  if (!FileExists(UsersPath(request))) return msg::kNoUserFiles;
  if (!FileExists(request.suite.HostFile(kFileAreasFile))) return msg::kNoFileAreasFile;
  return std::nullopt;
}

Status AnalyseLevels(const JobRequest& request, FileBaseAnalysis& analysis) {
  const Suite& suite = request.suite;
  PrintLine(suite.Text(msg::kScanReadingLimits));
  const auto all_limits = LoadRecords<HostLimits>(suite.HostFile(kLimitsFile));
  if (!all_limits) return all_limits.error();
  WriteLog(suite, suite.Text(msg::kScanLimitsRead), Echo::kYes);

  const auto users = LoadRecords<HostUserRecord>(UsersPath(request));
  if (!users) return users.error();
  std::map<int, int> users_at_level;
  // One pass counts the users of every level, so the users are not read through again for each
  // limits record.
  for (const HostUserRecord& user : *users) ++users_at_level[user.level];
  for (const HostLimits& limits : *all_limits) {
    // A level without users gets 0, as the map creates the missing entry. Users whose level has no
    // limits record are left out of the table and of the total; two records for the same level
    // would each count its users.
    analysis.levels.push_back({limits, users_at_level[limits.level]});
    analysis.users += analysis.levels.back().users;
  }
  WriteLog(suite, suite.Text(msg::kScanUsersCounted), Echo::kYes);
  return {};
}

Status AnalyseAreas(const JobRequest& request, FileBaseAnalysis& analysis) {
  const Suite& suite = request.suite;
  PrintLine(StatusText("Processing file areas.."));
  const auto areas = LoadRecords<HostFileArea>(suite.HostFile(kFileAreasFile));
  if (!areas) return areas.error();
  // Goes by the host's limit and not by the file's length; OrEmpty covers the numbers that have no
  // record.
  for (int number = 1; number <= request.host.max_file_areas; ++number) {
    const HostFileArea record = areas->OrEmpty(number);
    if (!record.InUse()) continue;
    // The area is added before its header file is looked for, so an area without one still appears
    // in the report, with zero figures. Only areas whose figures were read count in
    // areas_analysed.
    FileBaseAnalysis::Area& area = analysis.areas.emplace_back();
    area.name = record.name.text();
    const std::string headers = BuildAreaHeaderPath(request.paths.file_base, number);
    if (!FileExists(headers)) continue;
    PrintLine(StatusText("Analysing : ", area.name));
    const Result<AreaFileStats> stats = GetAreaFileStats(headers);
    if (!stats) return stats.error();
    area.stats = *stats;
    ++analysis.areas_analysed;
  }
  WriteLog(suite, suite.Text(msg::kScanAreasAnalysed), Echo::kYes);
  return {};
}

Status MakeReport(const JobRequest& request) {
  FileBaseAnalysis analysis;
  Status status = AnalyseLevels(request, analysis);
  // Runs only after the levels have succeeded, so the status keeps the first error.
  if (status) status = AnalyseAreas(request, analysis);
  if (!status) return status;
  // The report before stays the report until this one is whole, and then becomes the backup.
  Result<TextWriter> report = TextWriter::OpenKeepingPrevious(kReportFile, kPreviousReportFile);
  if (!report) return report.error();
  WriteAnalysisReport(*report, request.suite, analysis,
                      request.HasOption("NOSUM") ? SpeedTables::kLeftOut : SpeedTables::kIncluded);
  return report->Close();
}

}  // namespace

Outcome AnalyseFileBase(const JobRequest& request) {
  const Suite& suite = request.suite;
  WriteLog(suite, suite.Text(msg::kScanStarted));
  Outcome outcome = Outcome::kFailed;
  // The chain does the work in its conditions: MakeReport is called only when no file is missing,
  // and the last branch is reached only when it has succeeded.
  if (const std::optional<MessageId> missing = FindMissingFile(request)) {
    PrintLine(suite.Text(*missing));
  } else if (const Status made = MakeReport(request); !made) {
    LogFailure(suite, made.error());
  } else {
    WriteLog(suite, StatusText("SCAN: Analysis report generated successfully"));
    PrintLine(StatusText("HrbScan finished"));
    outcome = Outcome::kDone;
  }
  WriteLog(suite, suite.Text(msg::kScanEnded));
  return outcome;
}

}  // namespace kestov
