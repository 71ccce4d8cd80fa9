// What the dispatcher hands to each of KSTVMISC's jobs.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "shared/host.h"
#include "shared/log.h"
#include "shared/program.h"
#include "shared/suite.h"

namespace kestov {

/// A job is a function `Outcome Job(const JobRequest&)` that also writes the log lines which open
/// and close it.
struct JobRequest {
  const Suite& suite;
  /// Each is loaded only for the jobs whose row in the switch table asks for it.
  HostVersion host = {};
  HostPaths paths = {};

  /// The job's own function without its "/", and then the functions after it.
  std::vector<std::string> functions = {};
  /// The user's name of U=, or the address of IM and FD.
  std::string parameter = {};
  /// The whole command line, earlier functions included, but without any name or address.
  std::string line = {};

  /// The first of those functions that has the word anywhere in it, or null.
  const std::string* FindOption(std::string_view word) const {
    const auto found = std::ranges::find_if(
        functions, [word](const std::string& function) { return Contains(function, word); });
    return found == functions.end() ? nullptr : &*found;
  }
  bool HasOption(std::string_view word) const { return FindOption(word) != nullptr; }
};

}  // namespace kestov
