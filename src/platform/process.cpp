#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/directory_index.h"
#include "platform/drives.h"
#include "platform/system_error.h"

namespace kestov {
namespace {

namespace fs = std::filesystem;

fs::path NativeExePath() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored);
}

std::vector<std::string> SearchPath() {
  std::vector<std::string> directories{NativeExePath().parent_path()};
  const char* path = std::getenv("PATH");
  std::istringstream entries(path != nullptr ? path : "");
  for (std::string entry; std::getline(entries, entry, ':');) {
    // The current directory holds callers' uploads as likely as not.
    if (entry.starts_with('/')) directories.push_back(entry);
  }
  return directories;
}

/// Every file that bears the program's name, the preferred one first.
std::vector<std::string> ProgramFiles(std::string_view program) {
  std::vector<std::string> files;
  const std::string names[] = {std::string(program), std::string(program) + ".EXE"};
  if (program.find_first_of("\\/:") != std::string_view::npos) {
    for (const std::string& name : names) files.push_back(NativePath(name).ValueOr(""));
  } else {
    for (const std::string& directory : SearchPath()) {
      for (const std::string& name : names) {
        if (const auto found = FindEntry(directory, ToUtf8(name))) {
          files.push_back(fs::path(directory) / *found);
        }
      }
    }
  }
  std::erase_if(files, [](const std::string& file) {
    std::error_code ignored;
    return !fs::is_regular_file(file, ignored);
  });
  return files;
}

Result<std::string> FindExecutable(std::string_view program) {
  const std::vector<std::string> files = ProgramFiles(program);
  for (const std::string& file : files) {
    if (access(file.c_str(), X_OK) == 0) return file;
  }
  return SystemError(files.empty() ? ENOENT : EACCES, program);
}

std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
  std::vector<char*> vector;
  vector.reserve(words.size() + 1);
  for (std::string& word : words) vector.push_back(word.data());
  vector.push_back(nullptr);
  return vector;
}

/// While a child has the terminal, Ctrl-C and Ctrl-\ are meant for the child alone.
int WaitForChild(pid_t child) {
  const auto on_interrupt = std::signal(SIGINT, SIG_IGN);
  const auto on_quit = std::signal(SIGQUIT, SIG_IGN);
  int status = -1;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  std::signal(SIGINT, on_interrupt);
  std::signal(SIGQUIT, on_quit);
  constexpr int kKilledBySignal = 128;
  return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status);
}

Result<int> Spawn(std::vector<std::string> words, std::string_view program, bool discard_output) {
  TheConsole().Release();
  const std::string directory = NativePath(".").ValueOr(".");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  if (discard_output) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t child = 0;
  const int error = posix_spawnp(&child, words.front().c_str(), &actions, nullptr,
                                 ArgumentVector(words).data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return SystemError(error, program);
  return WaitForChild(child);
}

}  // namespace

void ReserveStandardHandles() {
  int descriptor = 0;
  do {
    descriptor = open("/dev/null", O_RDWR);
  } while (descriptor >= 0 && descriptor <= STDERR_FILENO);
  if (descriptor >= 0) close(descriptor);
}

std::string CommandTail(int argc, const char* const* argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) tail += (i > 1 ? " " : "") + FromUtf8(argv[i]);
  return StrUpperCase(tail);
}

std::string EnvironmentValue(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value != nullptr ? FromUtf8(value) : "";
}

std::vector<std::string> EnvironmentStrings() {
  std::vector<std::string> strings;
  for (const std::string_view name : {"KESTOV", "HRB"}) {
    const std::string value = EnvironmentValue(name);
    if (!value.empty()) strings.emplace_back(name).append("=").append(value);
  }
  for (const std::string& string : GivenDriveStrings()) strings.push_back(FromUtf8(string));
  return strings;
}

std::string ExeFullName() {
  const std::string native = NativeExePath();
  return DosPath(native).value_or(FromUtf8(native));
}

FreeMemory MeasureFreeMemory() {
  const std::int64_t bytes = std::int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
  const std::int64_t segment = std::min<std::int64_t>(bytes, 65535);
  return {std::min<std::int64_t>(bytes, 655360), segment, segment};
}

bool ProgramExists(std::string_view program) { return !ProgramFiles(program).empty(); }

Result<int> RunCommand(const Command& command) {
  const Result<std::string> executable = FindExecutable(command.program);
  if (!executable) return executable.error();
  std::vector<std::string> words{*executable};
  for (const std::string& argument : command.arguments) words.push_back(ToUtf8(argument));
  for (const std::string& path : command.native_paths) {
    const Result<std::string> native = NativePath(path);
    if (!native) return native.error();
    words.push_back(*native);
  }
  return Spawn(std::move(words), command.program, command.discard_output);
}

Result<int> RunInteractiveShell() {
  const char* variable = std::getenv("SHELL");
  const std::string shell = variable != nullptr && *variable != '\0' ? variable : "/bin/sh";
  return Spawn({shell}, FromUtf8(shell), false);
}

FileError ReplaceProgram(std::string_view program) {
  const Result<std::string> executable = FindExecutable(program);
  if (!executable) return executable.error();
  TheConsole().Release();
  std::vector<std::string> words{*executable};
  // The timer that stamps the lock would go on in the new program, which has no handler for it yet.
  const itimerval stopped{};
  itimerval stamping{};
  setitimer(ITIMER_REAL, &stopped, &stamping);
  execv(executable->c_str(), ArgumentVector(words).data());
  const int error = errno;
  setitimer(ITIMER_REAL, &stamping, nullptr);
  return SystemError(error, program);
}

}  // namespace kestov
