// Programs killed part-way or starved of disk, and what they may leave behind: every stored file,
// or every record of a record file, as it was before or as an uninterrupted run leaves it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/board_test.h"

namespace kestov {

/// How a run is cut short. The default cuts nothing.
struct Cut {
  /// SIGKILL after this long, if the program is still running then.
  std::optional<std::chrono::microseconds> kill_after;
  /// No file may grow beyond this many bytes (RLIMIT_FSIZE), as on a disk that is full.
  std::optional<std::int64_t> file_size_limit;
};

struct CutRun {
  int status;          ///< 128 + the signal when the program was ended by one.
  std::string output;  ///< Standard output and standard error.
  std::chrono::microseconds took;
  bool killed;  ///< The kill came while the program was still running.
};

/// Runs one of the built programs, with its arguments, in the current directory, with nothing to
/// read. A program that runs for more than 100 seconds is killed as hung.
CutRun RunCut(const std::string& command, const Cut& cut = {});

/// What a run cut short left wrong, a line for each fault, judged against the files before the run
/// and after an uninterrupted one: each file, or each record of a record file, must be old or new.
/// Logs may have grown. Files found in neither are not judged here: they are work files and
/// journals, which the next run must not leave behind.
std::vector<std::string> MixedFiles(const Files& before, const Files& after, const Files& found);

/// The things that belong together but were found from different sides: a user's two records, an
/// area's record and its index entries, and the two files of a screen pair.
std::vector<std::string> OutOfStep(const Files& before, const Files& after, const Files& found);

/// The files in which `found` is not `wanted`, one line each. Logs and the session lock are not
/// compared: every run adds to a log.
std::vector<std::string> Differences(const Files& wanted, const Files& found);

}  // namespace kestov
