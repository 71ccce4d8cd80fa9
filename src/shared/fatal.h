// The one fatal path for a file operation that must succeed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace kestov {

/// The modules, by the numbers under which the fatal report names them.
enum class Unit {
  kMiscops = 0,
  kKstvmisc = 100,
  kKestovc = 101,
  kKstvmenu = 102,
  kDspmhst = 102,
  kHrbbcfg = 103,
  kMsgdel = 105,
  kListcall = 106,
  kScanuser = 107,
  kMareaedt = 109,
  kUpmsgidx = 110,
  kEcholist = 111,
  kFileDump = 112,
  kMsgDump = 113,
  kUploads = 113,
  kOrphans = 114,
  kKestov2 = 116,
  kEchoTags = 117,
  kCleanupSettings = 120,
  kSettingsReport = 121,
  kFileutil = 122,
  kInetutil = 122,
  kDispcall = 125,
  kDispuser = 126,
  kFgpopup = 127,
  kSchedule = 128,
  kPosting = 129,
  kUserStats = 130,
  kUserDump = 131,
  kUpgrade = 132,
  kMenuHelp = 133,
  kMsetstat = 134,
  kKestov = 135,
  kSeenby = 136,
  kMsgReport = 137,
  kNetmgr = 140,
  kHtml = 142,
};

/// The place that the report names. A step that opens a file and reads it has a number for each.
struct Statement {
  Unit unit;
  int number;
  int number_of_read = number;
};

/// Unwinds to RunMain(), which shows the report. The session lock stays behind.
struct FatalFileError {
  FileError error;
  Unit unit;
  int statement;

  /// The report's lines, as far as every program words them alike.
  std::string PlaceLine(int digits) const;
  std::string CodeLine() const;
  std::string Directory() const;
};

[[noreturn]] void ReportFileError(const FileError& error, Statement where);

inline void Must(const Status& status, Statement where) {
  if (!status) ReportFileError(status.error(), where);
}

template <typename T>
T Must(Result<T> result, Statement where) {
  if (!result) ReportFileError(result.error(), where);
  return *std::move(result);
}

void ShowFatalReport(const FatalFileError& fatal);
/// The closing part of every form of the report.
void PrintSupportAdvice();
void PrintEnvironmentStrings();

/// "C:\HRB\FILES.HRB: Disk is full", for a failure that does not end the program.
std::string Describe(const FileError& error);

/// When the drives are what keeps a DOS path out of reach, the line that says which variable to
/// set: the path lies on a drive that has no directory, or, with no drive set, its directory is
/// missing from the one in which the program started.
std::optional<std::string> DriveAdvice(std::string_view path);

}  // namespace kestov
