// An invented bulletin board of any size, for the demonstration, the tests and the benchmark.
#pragma once

#include "platform/result.h"

namespace kestov {

/// Areas count the unused ones too. A board has at least one area of each kind, and its sysop.
struct BoardSize {
  int file_areas = 40;
  int files = 600;
  int message_areas = 60;
  int users = 120;
  int history_days = 120;
};

/// Writes the board onto drive C:, which must be mounted. The suite's files go to C:\KESTOV and the
/// host's to C:\HRB. The same size on the same day gives the same bytes.
Status MakeSampleBoard(const BoardSize& size);

}  // namespace kestov
