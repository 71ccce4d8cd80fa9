/*
 * Finds an area by picking it from a list or by scanning the names upwards from a remembered
 * position. Ask sets the text that Next uses again, and both leave the scan itself to Search.
 */
#include "areas/file_areas/area_search.h"

#include "primitives/numbers.h"
#include "shared/dialogs.h"
#include "shared/pickers.h"

namespace kestov {

std::optional<int> PickFileArea(FileAreaContext& context, int start) {
  // An unreadable record is listed as unused, so the numbering has no gaps.
  return PickArea(context.suite, AreaKind::kFiles, context.max_areas, start, [&](int number) {
    const std::optional<HostFileArea> area = context.reader.Record(number);
    return Concat(StrFormatNumber(number, "##### "),
                  area && area->InUse() ? area->name.text() : kUnusedFileArea);
  });
}

std::optional<int> FileAreaSearch::Ask() {
  ShowFreeMemory();
  const FindBox box;
  text_.clear();
  while (box.Edit(text_) == key::kEnter) {
    if (const std::optional<int> match = Search()) return match;
    ShowStatusLine(NoMatchText());
  }
  return std::nullopt;
}

std::optional<int> FileAreaSearch::Next() {
  // Without this step the scan would find the present match again.
  ++position_;
  return Search();
}

std::optional<int> FileAreaSearch::Search() {
  ShowStatusLine(Concat("Looking for '", text_, '\''));
  for (int number = position_; number <= context_.max_areas; ++number) {
    const std::optional<HostFileArea> area = context_.reader.Record(number);
    // The name is put in capitals here but the text is not, so letters match only if the text
    // holds capitals.
    if (area && area->InUse() && Contains(StrUpperCase(area->name.text()), text_)) {
      position_ = number;
      return number;
    }
  }
  TonePlay(Tune::kRefused);
  return std::nullopt;
}

}  // namespace kestov
