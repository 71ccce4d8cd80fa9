// The two report screens with a row for each area: the overview, and the most downloaded files.
#pragma once

#include <optional>

#include "processor/figures.h"
#include "processor/processor_run.h"
#include "shared/screen_pair.h"

namespace kestov {

class AreaReports {
 public:
  /// Starts those that this run is to write.
  explicit AreaReports(ProcessorRun& run);

  void Add(const AreaFigures& figures);
  void Close(const Totals& totals);

 private:
  ProcessorRun& run_;
  std::optional<ScreenPair> overview_;
  std::optional<ScreenPair> most_downloaded_;
};

}  // namespace kestov
