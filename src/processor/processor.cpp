/*
 * Runs the program from its command tail to its outcome. RunProcessor checks the two environment
 * variables, loads the suite, takes the session lock and lets Process do the work that the
 * switches leave on. Soft failures are gathered in the run's outcome. A fatal file error is
 * reported here and becomes kFailed, while a refusal releases the lock and travels on to the
 * caller.
 */
#include "processor/processor.h"

#include "primitives/keyboard.h"
#include "primitives/screen.h"
#include "processor/disk_usage.h"
#include "processor/pass.h"
#include "records/host_system.h"

namespace kestov {
namespace {

std::string GetEnvPath(std::string_view variable) {
  const EnvDirectory directory = ReadEnvDirectory(variable);
  if (directory.drive_is_invalid) {
    Refuse(Concat("Environment variable ", variable, " contains an invalid drive letter"),
           directory.path);
  }
  return directory.path;
}

Suite LoadProcessorSuite() {
  std::optional<Suite> suite = LoadSuite({Unit::kKestov, 89, 91});
  // The code below dereferences the suite, so it relies on Refuse not returning.
  if (!suite) {
    TonePlay(Tune::kRefused);
    SetTextColour(colour::kLightRed);
    Refuse(StatusText("Configuration file not Found"),
           Concat(ReadEnvDirectory(kSuiteVariable).path, kConfigFile));
  }
  // An empty directory stands for the current one. It is filled in here so that later paths are
  // built on a real directory.
  if (suite->directory.empty()) suite->directory = DirCurrent();
  if (suite->host_directory.empty()) suite->host_directory = DirCurrent();
  return *std::move(suite);
}

void CheckScreenDirectory(ProcessorRun& run) {
  KestovConfig& config = run.suite.config;
  const std::string directory = config.screen_directory.text();
  const std::string name =
      directory.ends_with('\\') ? Left(directory, StrLength(directory) - 1) : "";
  if (FileNameValid(name)) return;
  run.DebugStatus("Screen destination (", name, " is invalid. Using ",
                  config.host_directory.text());
  config.screen_directory = config.host_directory;
}

void ReportDiskUsage(ProcessorRun& run) {
  run.DebugStatus("Generating disk usage screens");
  const bool wanted = run.suite.config.Has(General::kDiskUsageScreens) && run.switches.screens;
  // The screens are written just when wanted. Switched off and failed both end in the NOT
  // generated line, but a failure also changes the outcome through Check.
  if (wanted && run.Check(WriteDiskUsageScreens(run.suite))) {
    SetTextColour(colour::kWhite);
    WriteLog(run.suite, StatusText("Disk Space screens generated"), Echo::kYes);
  } else {
    WriteLog(run.suite, StatusText("Disk Space screens NOT generated"));
  }
}

void AddToCallCounter(ProcessorRun& run) {
  auto file = RecordFile<HostSysInfo>::Open(run.suite.HostFile(kSysInfoFile), OpenMode::kUpdate);
  // If the file cannot be opened, the counter is skipped and the outcome stays as it is. A failed
  // update does count against the run.
  if (file) run.Check(file->Update(1, [](HostSysInfo& info) { info.calls += 5; }));
}

void Process(ProcessorRun& run) {
  const Switches& switches = run.switches;
  CheckScreenDirectory(run);
  // One remaining kind of output is enough to start the pass. A tail with NOL, NOS and NOH
  // together leaves nothing to do.
  if (switches.lists || switches.screens || switches.headers) {
    // The disk usage screens are skipped when the pass could not reach its drives.
    if (ProcessFileAreas(run)) ReportDiskUsage(run);
  } else {
    PrintLine(StatusText("Nothing to do!"));
  }
  if (switches.add_calls) AddToCallCounter(run);
  WriteLog(run.suite, StatusText(kSuiteTitle, " completed"));
}

/// Unlike the other programs' report, this one leaves the night's lines on the screen, and is
/// logged as soon as there is a log.
void ReportFatalError(const FatalFileError& fatal, const Suite* suite) {
  const auto log = [suite](const std::string& line) {
    if (suite != nullptr) WriteLog(*suite, line);
    PrintLine(line);
  };
  SetTextColour(colour::kGrey);
  PrintLine();
  log(fatal.PlaceLine(4));
  PrintLine(StatusText("Last file operation was on file '", FileNameOf(fatal.error.path), "' at '",
                       fatal.Directory(), '\''));
  log(Concat(fatal.CodeLine(), " (", DosErrorText(fatal.error.code), ')'));
  if (const auto advice = DriveAdvice(fatal.error.path)) log(StatusText(*advice));
  PrintSupportAdvice();
  PrintLine();
  PrintEnvironmentStrings();
}

}  // namespace

Outcome RunProcessor(const std::string& tail) {
  const std::string directory = GetEnvPath(kSuiteVariable);
  // Called for its check alone: an invalid drive letter is refused before anything is loaded or
  // locked.
  GetEnvPath(kHostVariable);
  // Both stand outside the try block so that the handlers can tell how far the start had come.
  std::optional<ProcessorRun> run;
  std::optional<SessionLock> lock;
  try {
    run.emplace(ProcessorRun{LoadProcessorSuite(), Switches(tail)});
    // Taken once the configuration names the log, in which a refusal is then noted under the
    // run's header.
    lock = EnterSession(run->suite, directory, kLogTitle);
    Process(*run);
  } catch (const FatalFileError& fatal) {
    // `run` is still empty when loading the suite failed, and the report then goes to the screen
    // alone.
    ReportFatalError(fatal, run ? &run->suite : nullptr);
    return Outcome::kFailed;
  } catch (const ProgramEnd&) {
    // A run that refuses to go on has damaged nothing. Only a fatal file error leaves the lock.
    if (lock) lock->Release();
    throw;
  }
  lock->Release();
  return run->outcome;
}

}  // namespace kestov
