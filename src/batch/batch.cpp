#include "batch/batch.h"

#include <algorithm>

#include "batch/command_line.h"
#include "batch/credits.h"
#include "batch/help_screen.h"
#include "batch/switch_table.h"
#include "platform/process.h"
#include "primitives/screen.h"
#include "records/host_system.h"

namespace kestov {
namespace {

Suite LoadBatchSuite() {
  for (const std::string_view variable : {kSuiteVariable, kHostVariable}) {
    const EnvDirectory directory = ReadEnvDirectory(variable);
    if (directory.drive_is_invalid) {
      Refuse("Drive " + Left(directory.path, 2) + " is invalid!", directory.path);
    }
  }
  std::optional<Suite> suite = LoadSuite({Unit::kKstvmisc, 94, 96});
  if (!suite) {
    Refuse("? KESTOV configuration file not found",
           Concat(ReadEnvDirectory(kSuiteVariable).path, kConfigFile));
  }

  const std::string language_file = suite->File(kLanguageFile);
  suite->messages = Messages(language_file, {Unit::kKstvmisc, 833});
  if (FileExists(language_file)) {
    suite->messages.Open({Unit::kKstvmisc, 107});
  } else {
    PrintLine(StatusText("Unable to locate language file"));
  }
  return *std::move(suite);
}

HostVersion LoadHostConstants(const Suite& suite) {
  if (!FileExists(suite.HostFile(kConstantsFile))) {
    return {.max_file_areas = 400, .max_message_areas = 1536};
  }
  return Must(ReadHostVersion(suite.host_directory), {Unit::kKstvmisc, 701, 703});
}

Outcome LoadHostConfig(JobRequest& request) {
  const std::optional<std::string> path = FindHostConfig(request.suite.host_directory);
  if (!path) {
    PrintLine(StatusText("Unable to locate Harbex Configuration file"));
    return Outcome::kFailed;
  }
  request.paths = Must(ReadHostPaths(*path), {Unit::kKstvmisc, 719, 722});
  return Outcome::kDone;
}

/// False when one of the host's directories that the job reads lies on a drive that has none.
bool ReachesDirectories(const HostNeeds& needs, const JobRequest& request) {
  return std::ranges::none_of(needs.directories, [&](std::string HostPaths::*directory) {
    return directory != nullptr && OnUnsetDrive(request.suite, request.paths.*directory);
  });
}

/// A job runs even without the host's paths, but cannot then have seen the whole board. One that
/// the set-up keeps from the board does not run, so that its last good outputs stay.
Outcome RunJob(const BatchSwitch& row, JobRequest& request) {
  const Suite& suite = request.suite;
  const bool needs_host = row.needs.constants || row.needs.paths;
  if (needs_host && OnUnsetDrive(suite, suite.host_directory)) return Outcome::kFailed;
  Outcome outcome = Outcome::kDone;
  if (row.needs.constants) request.host = LoadHostConstants(suite);
  if (row.needs.paths) outcome |= LoadHostConfig(request);
  if (!ReachesDirectories(row.needs, request)) return Outcome::kFailed;
  outcome |= row.job(request);
  return outcome;
}

Outcome RunJobs(const Suite& suite, const BatchCommandLine& command) {
  Outcome outcome = Outcome::kDone;
  const std::vector<std::string>& functions = command.functions;
  for (int index = 0; index < std::ssize(functions); ++index) {
    const BatchSwitch* row = FindBatchSwitch(functions[index], command.line);
    if (row == nullptr) continue;
    JobRequest request{.suite = suite,
                       .functions = {functions.begin() + index, functions.end()},
                       .parameter = command.parameters[index],
                       .line = command.line};
    outcome |= RunJob(*row, request);
  }
  return outcome;
}

}  // namespace

Outcome RunBatch(const std::string& tail) {
  ScreenClear();
  const Suite suite = LoadBatchSuite();
  if (StrIsBlank(tail) || tail == "/?") {
    ShowBatchHelp(suite);
    return Outcome::kDone;
  }
  const std::string log_title = Concat(credit::kProgram, " [", suite.config.bbs_name.text(), ']');
  // Every job logs what it did: without the log, none runs.
  if (OnUnsetDrive(suite, suite.log_path)) return Outcome::kFailed;
  SessionLock lock = EnterSession(suite, suite.directory, log_title);
  WriteLogHeader(suite, log_title);
  WriteLog(suite, StatusText("Requesting ", ExeFullName(), ' ', tail));
  Outcome outcome = Outcome::kFailed;
  try {
    outcome = RunJobs(suite, SplitBatchCommandLine(tail));
  } catch (const ProgramEnd&) {
    // A job that refuses to go on has damaged nothing. Only a fatal file error leaves the lock.
    lock.Release();
    throw;
  }
  lock.Release();
  return outcome;
}

}  // namespace kestov
