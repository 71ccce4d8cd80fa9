#include "areas/file_areas/held_areas.h"

namespace kestov {

Result<HeldFileAreas> HeldFileAreas::Open(const Suite& suite) {
  auto areas = RecordFile<HostFileArea>::Open(suite.HostFile(kFileAreasFile), OpenMode::kUpdate);
  if (!areas) return areas.error();
  auto paths = RecordFile<HostFilePath>::Open(suite.HostFile(kFilePathsFile), OpenMode::kUpdate);
  if (!paths) return paths.error();
  auto records = areas->ReadAll();
  if (!records) return records.error();
  return HeldFileAreas{*std::move(areas), *std::move(paths), *std::move(records)};
}

std::set<int> HeldFileAreas::PathRecordsInUse(int except_area) const {
  std::set<int> named;
  for (int number = 1; number <= areas.Count(); ++number) {
    const HostFileArea& area = *areas.Find(number);
    if (area.InUse() && number != except_area) named.insert(area.path_record);
  }
  return named;
}

}  // namespace kestov
