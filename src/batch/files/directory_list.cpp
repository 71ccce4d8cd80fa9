/*
 * Copies the non-empty download paths of the host's file areas to FILES.DIR, one a line, and logs
 * the result. WriteDirsList checks and loads the source first, so the list is not opened unless
 * there are records to work from.
 */
#include "batch/files/file_jobs.h"
#include "primitives/text_writer.h"
#include "records/host_files.h"

namespace kestov {
namespace {

Outcome WriteDirectories(const Suite& suite, const Records<HostFilePath>& paths) {
  Result<TextWriter> list = TextWriter::Open(suite.File("FILES.DIR"));
  if (!list) return LogFailure(suite, list.error());
  int entries = 0;
  for (const HostFilePath& path : paths) {
    // Skipped records still count as read: ten records of which three are empty are logged as 10
    // lines read and 7 entries written.
    if (path.download_path.empty()) continue;
    list->Line(path.download_path.text());
    ++entries;
  }
  if (const Status closed = list->Close(); !closed) return LogFailure(suite, closed.error());
  WriteLog(suite, StatusText("DIRS: ", paths.Count(), " lines read, ", entries, " entries written"),
           Echo::kYes);
  return Outcome::kDone;
}

}  // namespace

Outcome WriteDirsList(const JobRequest& request) {
  const Suite& suite = request.suite;
  WriteLog(suite, suite.Text(msg::kDirsStarted), Echo::kYes);
  const std::string source = suite.HostFile(kFilePathsFile);
  Outcome outcome = Outcome::kFailed;
  if (!FileExists(source)) {
    WriteLog(suite, suite.Text(msg::kDirsNoPathsFile), Echo::kYes);
  } else if (const auto paths = LoadRecords<HostFilePath>(source)) {
    outcome = WriteDirectories(suite, *paths);
  } else {
    WriteLog(suite, Concat("DIRS: Error ", static_cast<int>(paths.code()),
                           " occurred: ", Describe(paths.error())));
    // Returns at once, so after a read error the closing log line is not written, unlike after a
    // missing file.
    return Outcome::kFailed;
  }
  WriteLog(suite, suite.Text(msg::kDirsEnded), Echo::kYes);
  return outcome;
}

}  // namespace kestov
