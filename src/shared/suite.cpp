#include "shared/suite.h"

#include "platform/process.h"
#include "primitives/keyboard.h"
#include "primitives/screen.h"
#include "shared/log.h"
#include "shared/program.h"

namespace kestov {
namespace {

std::string FromEnvironmentOr(std::string_view variable, const DirectoryField& field) {
  const std::string path = ReadEnvDirectory(variable).path;
  return path.empty() ? WithBackslash(field.text()) : path;
}

std::string LogPath(const KestovConfig& config, const std::string& suite_directory) {
  const std::string path = Concat(WithBackslash(StrTrim(config.log_directory.text())), kLogFile);
  return FileNameValid(path) ? path : Concat(suite_directory, kLogFile);
}

}  // namespace

std::string Suite::ScreenFile(std::string_view name) const {
  return Concat(WithBackslash(config.screen_directory.text()), name);
}

std::string Suite::Program(std::string_view name) const {
  const std::string path = Concat(directory.empty() ? DirCurrent() : directory, name);
  return ProgramExists(path) ? path : std::string(name);
}

EnvDirectory ReadEnvDirectory(std::string_view variable) {
  const std::string path = StrUpperCase(StrRemoveBlanks(EnvironmentValue(variable)));
  if (path.size() >= 2 && path[1] == ':' && !DriveIsValid(path[0])) return {path, true};
  return {WithBackslash(path)};
}

std::optional<Suite> LoadSuite(Statement on_failure) {
  const std::string path = Concat(ReadEnvDirectory(kSuiteVariable).path, kConfigFile);
  if (!FileExists(path)) return std::nullopt;
  const KestovConfig config = Must(LoadRecord<KestovConfig>(path), on_failure);
  const std::string directory = FromEnvironmentOr(kSuiteVariable, config.suite_directory);
  return Suite{directory,
               FromEnvironmentOr(kHostVariable, config.host_directory),
               LogPath(config, directory),
               config,
               Messages(Concat(directory, kLanguageFile)),
               {}};
}

bool ReloadFromSuiteDirectory(Suite& suite, Statement on_failure) {
  const std::string path = suite.File(kConfigFile);
  if (!FileExists(path)) return false;
  suite.config = Must(LoadRecord<KestovConfig>(path), on_failure);
  suite.host_directory = FromEnvironmentOr(kHostVariable, suite.config.host_directory);
  suite.log_path = LogPath(suite.config, suite.directory);
  return true;
}

Suite RequireSuite(Statement on_failure, MissingConfig wording) {
  std::optional<Suite> suite = LoadSuite(on_failure);
  if (!suite) RefuseMissingConfig(ReadEnvDirectory(kSuiteVariable).path, wording);
  RequireHostDirectory(suite->host_directory);
  return *std::move(suite);
}

void RefuseMissingConfig(const std::string& directory, MissingConfig wording) {
  if (directory.empty()) Refuse("Cannot find KESTOV.CFG. Run KSTVMENU /SETUP");
  Print("KESTOV.CFG not in ", directory);
  if (wording == MissingConfig::kOnTwoLines) PrintLine();
  // Without the variable, the directory came from the configuration in the current directory.
  if (ReadEnvDirectory(kSuiteVariable).path.empty()) {
    Refuse(" as named by KESTOV.CFG in the current directory", directory);
  }
  Refuse(" as specified on environment variable", directory);
}

void RequireHostDirectory(const std::string& host_directory) {
  if (host_directory.empty()) Refuse("Unable to locate Harbex system directory.");
}

void RequireLanguageFile(const Suite& suite) {
  if (!FileExists(suite.File(kLanguageFile))) {
    Refuse(StatusText("Unable to locate KESTOV.LNG language file."));
  }
}

SessionLock EnterSession(const Suite& suite) { return EnterSession(suite, suite.directory, {}); }

SessionLock EnterSession(const Suite& suite, std::string_view directory,
                         std::string_view log_title) {
  std::optional<SessionLock> lock = SessionLock::Take(directory);
  if (!lock) {
    constexpr std::string_view kRefusal = "KESTOV already in session";
    LogRefusal(suite, log_title, kRefusal);
    TonePlay(Tune::kRefused);
    Refuse(kRefusal);
  }
  return *std::move(lock);
}

void SaveConfig(const Suite& suite, const KestovConfig& config, Statement on_open,
                Statement on_write) {
  RecordFile<KestovConfig> file(
      Must(FileOpenPatiently(suite.File(kConfigFile), OpenMode::kUpdate), on_open));
  Must(file.Write(1, config), on_write);
  Must(file.Close(), on_write);
}

namespace {

/// A failure to open the file apart from a later one.
Result<Status> UpdateConfigRecord(const Suite& suite, const ConfigChange& change) {
  Result<File> opened = FileOpenPatiently(suite.File(kConfigFile), OpenMode::kUpdate);
  if (!opened) return opened.error();
  RecordFile<KestovConfig> file(*std::move(opened));
  const Status changed = file.Update(1, change);
  return changed ? file.Close() : changed;
}

}  // namespace

Status UpdateConfig(const Suite& suite, const ConfigChange& change) {
  const Result<Status> updated = UpdateConfigRecord(suite, change);
  return updated ? *updated : Status(updated.error());
}

void UpdateConfig(const Suite& suite, const ConfigChange& change, Statement on_open,
                  Statement on_write) {
  const Result<Status> updated = UpdateConfigRecord(suite, change);
  if (!updated) ReportFileError(updated.error(), on_open);
  Must(*updated, on_write);
}

void WriteDefaultConfig() {
  const std::string directory = DirCurrent();
  if (StrLength(directory) > DirectoryField::kWidth) {
    Refuse(Concat("Cannot set up in ", directory, ": a directory's name may have at most ",
                  DirectoryField::kWidth, " characters"));
  }
  if (const Status written = FileReplace(kConfigFile, BytesOf(DefaultConfig(directory)));
      !written) {
    Refuse(Concat("Cannot write ", Describe(written.error())));
  }
}

}  // namespace kestov
