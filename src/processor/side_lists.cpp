/*
 * Keeps two optional lists during the walk over the areas. An empty optional means that a list is
 * switched off or could not be opened, and the calls for it then do nothing. An area's undescribed
 * files must be added before its EndArea, which closes the group and writes the area's figures.
 */
#include "processor/side_lists.h"

namespace kestov {

// Open uses run_, so run_ must stay declared ahead of the two lists in the class.
SideLists::SideLists(ProcessorRun& run)
    : run_(run),
      statistics_(Open(Further::kFileStatistics, "FileStat.Tmp")),
      undescribed_(Open(Further::kNoDescriptionList, "NoDesc.Lst")) {}

std::optional<TextWriter> SideLists::Open(Further option, std::string_view name) {
  const std::string path = run_.suite.File(name);
  if (!run_.suite.config.Has(option)) {
    run_.Check(FileDeleteIfPresent(path));
    return std::nullopt;
  }
  Result<TextWriter> list = TextWriter::Open(path);
  if (list) return *std::move(list);
  run_.Check(list.error());
  return std::nullopt;
}

void SideLists::AddUndescribed(const AreaFigures& figures, const HostFileHeader& file) {
  if (!undescribed_) return;
  // The exchange yields the old flag, so the area's heading is written once, before its first
  // undescribed file. EndArea resets the flag.
  if (!std::exchange(area_has_undescribed_, true)) {
    undescribed_->Line(StrFormatNumber(figures.area.number, "Area: ####"), " [", figures.name, ']');
  }
  undescribed_->Write(" File = ", PrintableText(file.name.text()), ", ")
      .PadTo(25)
      .Line("Uploader = ", file.uploader.empty() ? "Sysop" : PrintableText(file.uploader.text()));
}

void SideLists::EndArea(const AreaFigures& figures) {
  if (undescribed_ && std::exchange(area_has_undescribed_, false)) undescribed_->Line(' ');
  if (!statistics_) return;
  const Totals& totals = figures.totals;
  statistics_->Write(SignedText(figures.area.number)).PadTo(15);
  for (const std::int64_t figure : {totals.files, totals.kilobytes, totals.downloads}) {
    statistics_->Write(',', SignedText(figure), ' ');
  }
  statistics_->Line();
}

void SideLists::Close() {
  if (statistics_) run_.Check(statistics_->Close());
  if (undescribed_) run_.Check(undescribed_->Close());
}

}  // namespace kestov
