// Two lists for the sysop: files without a description, and a line of figures for each area.
#pragma once

#include <optional>

#include "primitives/text_writer.h"
#include "processor/figures.h"
#include "processor/processor_run.h"

namespace kestov {

class SideLists {
 public:
  /// A list that is switched off is deleted, so that nobody takes an old one for tonight's.
  explicit SideLists(ProcessorRun& run);

  void AddUndescribed(const AreaFigures& figures, const HostFileHeader& file);
  void EndArea(const AreaFigures& figures);
  void Close();

 private:
  std::optional<TextWriter> Open(Further option, std::string_view name);

  ProcessorRun& run_;
  std::optional<TextWriter> statistics_;
  std::optional<TextWriter> undescribed_;
  bool area_has_undescribed_ = false;
};

}  // namespace kestov
