#include "shared/log.h"

#include <set>

#include "platform/console.h"
#include "platform/drives.h"
#include "primitives/files.h"
#include "primitives/numbers.h"
#include "primitives/screen.h"
#include "shared/suite.h"

namespace kestov {

void WriteLogHeader(const Suite& suite, std::string_view title) {
  AppendToLog(suite.log_path, Concat(' ', kCrLf, RunHeaderLine(title)));
}

void WriteLog(const Suite& suite, std::string_view text, Echo echo) {
  AppendToLog(suite.log_path, EventLine(text));
  if (echo == Echo::kYes) PrintLine(text);
}

void LogRefusal(const Suite& suite, std::string_view title, std::string_view text) {
  if (!title.empty()) WriteLogHeader(suite, title);
  WriteLog(suite, text);
}

Outcome LogFailure(const Suite& suite, const FileError& error) {
  WriteLog(suite, "? " + Describe(error), Echo::kYes);
  if (OnUnsetDrive(suite, error.path)) return Outcome::kFailed;
  if (const auto advice = DriveAdvice(error.path)) WriteLog(suite, "? " + *advice, Echo::kYes);
  return Outcome::kFailed;
}

bool OnUnsetDrive(const Suite& suite, std::string_view path) {
  const char drive = DriveOf(path);
  if (DriveIsValid(drive)) return false;
  if (suite.unset_drives_named.insert(drive).second) {
    WriteLog(suite, StatusText(DriveAdvice(path).value_or("")), Echo::kYes);
  }
  return true;
}

std::string RunHeaderLine(std::string_view title) {
  const Date today = Today();
  return Concat("-------- ", WeekdayAbbrev(WeekdayOfDays(TodayAsDays())), ' ',
                ZeroPadded(today.day, 2), ' ', MonthAbbrev(today.month), ' ', today.year, ", ",
                PrintableText(title), kCrLf);
}

std::string EventLine(std::string_view text) {
  // Callers' names end up here, and must not be able to start a line of their own.
  return Concat("* ", ShortTime(Now().time), "  ", PrintableText(text), kCrLf);
}

void AppendToLog(std::string_view path, std::string_view lines) {
  static std::set<std::string> reported;
  // A log that a trim holds is waited for, so that the line goes into the trimmed log.
  Result<File> file = FileOpenPatiently(path, OpenMode::kAppend);
  const Status written = file ? file->Write(file->Length(), lines) : file.error();
  if (!written && reported.emplace(path).second) {
    ReportOnStandardError("Cannot write the log " + Describe(written.error()));
  }
}

}  // namespace kestov
