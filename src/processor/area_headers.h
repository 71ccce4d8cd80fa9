// The screen that the host shows above each area's listing, made from the language file's template.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "processor/figures.h"
#include "processor/processor_run.h"

namespace kestov {

class AreaHeaders {
 public:
  /// Reads the template of the configured style, and the areas' own lines from KESTOV.HDR.
  explicit AreaHeaders(ProcessorRun& run);

  void Write(const AreaFigures& figures) const;

 private:
  std::string Compose(const AreaFigures& figures) const;
  std::string ClosingLine(int area) const;

  ProcessorRun& run_;
  std::array<std::string, 4> colour_codes_;
  std::vector<std::string> area_lines_;
  std::vector<std::string> template_;
};

}  // namespace kestov
