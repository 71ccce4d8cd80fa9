/*
 * Turns a failed file operation into an exception that carries the error and its place in the
 * program, and prints the report for it. ReportFileError() throws, and whoever catches the
 * exception passes it to ShowFatalReport(), which puts the lines together from the functions
 * around it. Describe() and DriveAdvice() only build text and can be used without ending anything.
 */
#include "shared/fatal.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/drives.h"
#include "platform/process.h"
#include "primitives/files.h"
#include "primitives/numbers.h"
#include "primitives/screen.h"
#include "shared/log.h"

namespace kestov {

// Both numbers are padded alike: unit 120 and statement 40 with five digits end the line in
// 00120:00040.
std::string FatalFileError::PlaceLine(int digits) const {
  return StatusText("ERROR Occurred in ", ExeFullName(),
                    " at SRCLIN:", ZeroPadded(static_cast<int>(unit), digits), ':',
                    ZeroPadded(statement, digits));
}

std::string FatalFileError::CodeLine() const {
  return StatusText(ExeFullName(), " returned error code ", static_cast<int>(error.code));
}

std::string FatalFileError::Directory() const {
  const std::string directory = DirectoryOf(error.path);
  return directory.empty() ? "[Root]" : directory;
}

void ReportFileError(const FileError& error, Statement where) {
  // These two errors count as coming from the read, the others from the open. For a statement
  // {unit, 10, 12}, a read past the end reports 12 and a sharing conflict 10. With no separate
  // read number, both are the same.
  const bool while_reading =
      error.code == DosErrorCode::kInputPastEnd || error.code == DosErrorCode::kDeviceIoError;
  throw FatalFileError{error, where.unit, while_reading ? where.number_of_read : where.number};
}

void ShowFatalReport(const FatalFileError& fatal) {
  constexpr int kEnvironmentRow = 7;
  ScreenClear();
  PrintLine(fatal.PlaceLine(5));
  PrintLine(StatusText("Last file operation was on file ", FileNameOf(fatal.error.path), " at '",
                       fatal.Directory(), '\''));
  PrintLine(fatal.CodeLine(), "  (", DosErrorText(fatal.error.code), ')');
  if (const auto advice = DriveAdvice(fatal.error.path)) PrintLine(StatusText(*advice));
  PrintSupportAdvice();
  // The environment starts in row 7 whether or not the advice line was printed, and lower only if
  // the lines above reach further.
  Locate({std::max(CursorPosition().row, kEnvironmentRow), 1});
  PrintEnvironmentStrings();
}

void PrintSupportAdvice() {
  PrintLine(StatusText("Please report errors to your nearest KESTOV support site"));
}

void PrintEnvironmentStrings() {
  constexpr std::size_t kMostStrings = 8;
  std::vector<std::string> strings = EnvironmentStrings();
  // The minimum matters, since resizing a shorter list to eight would add empty strings.
  strings.resize(std::min(strings.size(), kMostStrings));
  PrintLine(StatusText("Environment strings..."));
  for (const std::string& string : strings) PrintLine("  ", string);
  PrintLine();
}

std::string Describe(const FileError& error) {
  return Concat(error.path, ": ", DosErrorText(error.code));
}

std::optional<std::string> DriveAdvice(std::string_view path) {
  const char drive = DriveOf(path);
  const std::string variable = Concat(kDriveVariablePrefix, drive);
  const std::optional<std::string> root = DriveRoot(drive);
  // Without a root for the drive no directory on it can be looked up, so this case comes first.
  if (!root) {
    return Concat("Drive ", drive, ": has no directory. Set ", variable, " to the one that is ",
                  drive, ":\\");
  }
  const std::string directory = DirectoryOf(path);
  // Here the drives are not to blame: one is set, the path names no directory, or its directory
  // exists.
  if (!DrivesFromStartDirectory() || directory.empty() || DirectoryExists(directory)) {
    return std::nullopt;
  }
  // The root is UTF-8, unlike the rest of the line, and is converted before it is joined.
  return Concat("No ", variable, " is set, so ", drive, ":\\ is the directory started in, ",
                FromUtf8(*root));
}

}  // namespace kestov
