// This program's command tail and environment, and the starting of others. No shell reads a
// command.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace kestov {

/// Ties standard input, output or error to nothing where the starter has closed it. Otherwise the
/// next file opened would take its place, and printed lines would be written over its records.
void ReserveStandardHandles();

/// The arguments after the program's name, joined by blanks, in upper case.
std::string CommandTail(int argc, const char* const* argv);

/// Empty when the variable is unset.
std::string EnvironmentValue(std::string_view name);
/// NAME=value for KESTOV, HRB and the drives, as the program was started with them. Other variables
/// may hold secrets, and are not shown.
std::vector<std::string> EnvironmentStrings();

/// The running program's DOS path, or its native one when it lies in no drive.
std::string ExeFullName();

/// The machine's free memory, capped at what the screens have room for.
struct FreeMemory {
  std::int64_t far_bytes;
  std::int64_t string_bytes;
  std::int64_t stack_bytes;
};
FreeMemory MeasureFreeMemory();

struct Command {
  /// A DOS path without ".EXE", or a bare name to look for beside this program and on PATH.
  std::string program;
  std::vector<std::string> arguments = {};
  /// DOS paths that follow the arguments in their native form.
  std::vector<std::string> native_paths = {};
  bool discard_output = false;
};

/// True when there is a file of the program's name, with or without ".EXE".
bool ProgramExists(std::string_view program);

/// Runs the command on the terminal as the user left it, and gives its exit status.
Result<int> RunCommand(const Command& command);
Result<int> RunInteractiveShell();

/// Ends this program and starts another in its place. Returns only when that fails.
FileError ReplaceProgram(std::string_view program);

}  // namespace kestov
