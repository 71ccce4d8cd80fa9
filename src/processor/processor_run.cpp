/*
 * Opens the run's debug log and turns failed steps into the run's outcome.
 */
#include "processor/processor_run.h"

#include <tuple>

namespace kestov {

void ProcessorRun::OpenDebugLog() const {
  // An old log is deleted even when debug logging is off. The result is ignored, as there may be
  // no file to delete.
  if (suite.config.Has(General::kFreshDebugLog)) std::ignore = FileDelete(DebugLogPath());
  if (!suite.config.Has(General::kDebugLog)) return;
  Must(FileOpenShared(DebugLogPath(), OpenMode::kUpdateOrCreate),
       {Unit::kKestovc, FileExists(DebugLogPath()) ? 84 : 81});
  AppendToLog(DebugLogPath(), Concat(kCrLf, RunHeaderLine("Program debug log v1.05")));
  DebugStatus("Debug log opened at ", LongTime(Now().time));
}

void ProcessorRun::Fail(std::string_view line) {
  WriteLog(suite, line, Echo::kYes);
  outcome = Outcome::kFailed;
}

bool ProcessorRun::Check(const Status& written) {
  // A success changes nothing, so an earlier failure stays in the outcome.
  if (!written) outcome = LogFailure(suite, written.error());
  return static_cast<bool>(written);
}

bool ProcessorRun::Reaches(std::string_view path) {
  if (!OnUnsetDrive(suite, path)) return true;
  outcome = Outcome::kFailed;
  return false;
}

}  // namespace kestov
