// Gives a file area another number: its records, its files, its count and its clean-up values.
#pragma once

#include <string_view>

#include "shared/suite.h"

namespace kestov {

struct FileAreaMoveResult {
  /// After a failure everything is as it was, unless `tidied` failed too.
  Status moved;
  /// The removal of the old files after a move, or the taking back of one that failed.
  Status tidied = {};
  bool had_no_header = false;
  /// The target number had a header file left over, which is now its .BAK file.
  bool backed_up_header = false;
};

/// The two numbers must differ. A target that is in use fails with kFileExists.
FileAreaMoveResult MoveFileArea(const Suite& suite, std::string_view file_base, int source,
                                int target);

}  // namespace kestov
