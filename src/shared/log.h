// KESTOV.LOG: a header for each run, and a time-stamped line for each event.
#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"
#include "primitives/colours.h"
#include "primitives/text.h"
#include "shared/program.h"

namespace kestov {

struct Suite;

inline constexpr std::string_view kLogFile = "KESTOV.LOG";

/// A line of progress, on the screen or in the log: the square, a blank and the pieces.
template <typename... Pieces>
std::string StatusText(const Pieces&... pieces) {
  return Concat(glyph::kSquare, ' ', pieces...);
}

enum class Echo { kNo, kYes };

// A log that cannot be written stops nothing; it is said once on standard error.
void WriteLogHeader(const Suite& suite, std::string_view title);
void WriteLog(const Suite& suite, std::string_view text, Echo echo = Echo::kNo);

/// For a start that is refused once the log's place is known: the run header with which the
/// program begins its log, then the refusal, so that the log tells whose start it was and when.
/// A program that begins its log with no header of its own gives an empty title.
void LogRefusal(const Suite& suite, std::string_view title, std::string_view text);

/// Shows and logs a file error that does not end the program, and gives Outcome::kFailed.
Outcome LogFailure(const Suite& suite, const FileError& error);

/// True when the DOS path lies on a drive that has no directory: a fault of the set-up that no
/// retry mends, and no missing file. The first time in the run that a drive is met, says on screen
/// and in the log which variable to set. A job that needs such a path writes none of its outputs.
bool OnUnsetDrive(const Suite& suite, std::string_view path);

// The same lines, for another file of the log's form.
std::string RunHeaderLine(std::string_view title);
std::string EventLine(std::string_view text);
void AppendToLog(std::string_view path, std::string_view lines);

}  // namespace kestov
