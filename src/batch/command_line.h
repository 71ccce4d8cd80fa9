// KSTVMISC's command tail, taken apart into its functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestov {

struct BatchCommandLine {
  /// What follows each "/" or "-", up to the next. Blanks belong to the function.
  std::vector<std::string> functions;
  /// For each function, its name or address; empty for those that take none.
  std::vector<std::string> parameters;
  /// The tail without the parameters.
  std::string line;
};

/// A parameter may hold "/" and "-": it ends only at one that follows a blank.
BatchCommandLine SplitBatchCommandLine(std::string_view tail);

}  // namespace kestov
