// The frame around every program: signals, the command tail, early ends and the exit status.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kestov {

/// Of a job or of a whole run; its value is the exit status. Having nothing to do is kDone.
enum class Outcome { kDone = 0, kFailed = 1 };

/// One failure makes the whole a failure.
inline Outcome& operator|=(Outcome& whole, Outcome part) {
  if (part == Outcome::kFailed) whole = part;
  return whole;
}

/// Unwinds to RunMain(). Destructors run, but a session lock that was not released stays.
struct ProgramEnd {
  Outcome outcome;
};

/// Prints the line and ends the program with status 1.
[[noreturn]] void Refuse(std::string_view line);
/// The same, for a DOS path out of reach, and adds which variable to set when the drives are why.
[[noreturn]] void Refuse(std::string_view line, std::string_view path);

/// Runs the program on its command tail, puts the terminal back, and gives the exit status.
int RunMain(int argc, const char* const* argv,
            const std::function<Outcome(const std::string& tail)>& program);

}  // namespace kestov
