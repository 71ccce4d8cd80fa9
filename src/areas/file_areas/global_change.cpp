#include "areas/file_areas/global_change.h"

#include <algorithm>

#include "areas/file_areas/held_areas.h"

namespace kestov {

FileAreaChangeResult ApplyFileAreaChange(const Suite& suite, const FileAreaSelection& selection,
                                         const FileAreaChange& change) {
  if (!change.to_area && !change.to_path) return {};
  Result<HeldFileAreas> held = HeldFileAreas::Open(suite);
  if (!held) return {0, held.error()};

  // The number that a move has freed still names the path record that went with the area. Through
  // it, a change would reach an area that was not selected.
  const std::set<int> paths_in_use = held->PathRecordsInUse();
  const auto has_own_path = [&](const HostFileArea& unused_area) {
    const int record = unused_area.path_record;
    return record >= 1 && record <= held->path_file.Count() && !paths_in_use.contains(record);
  };

  FileAreaChangeResult result;
  const int last = std::min(selection.last, held->areas.Count());
  for (int number = selection.first; number <= last; ++number) {
    const HostFileArea area = held->areas.OrEmpty(number);
    if (!selection.groups.BitsTest(area.group)) continue;
    if (change.to_path && !area.InUse() && !has_own_path(area)) continue;
    const Status written = change.to_path ? held->path_file.Update(area.path_record, change.to_path)
                                          : held->area_file.Update(number, change.to_area);
    if (written) ++result.areas_written;
    if (result.status) result.status = written;
  }
  return result;
}

}  // namespace kestov
