// The file areas, their paths and their groups.
#include <utility>

#include "sample_board/pieces.h"
#include "sample_board/words.h"

namespace kestov::sample {
namespace {

constexpr int kUploadArea = 1;
constexpr int kCdRomArea = 7;
constexpr int kPasswordArea = 11;
// These two use each other's path record, as areas do once they have been moved.
constexpr int kMovedArea = 9;
constexpr int kOtherMovedArea = 10;
constexpr int kGroupRecords = 20;
// The new user level stands here three times to make it the likeliest draw.
constexpr std::array kListLevels{
    0, kNewUserLevel, kNewUserLevel, kNewUserLevel, kRegularLevel, kTrustedLevel};

void SetOptions(Random& random, HostFileArea& area, int number) {
  // Areas 12, 24 and so on stay out of the master list.
  area.options.Set(AreaOption::kMasterList, number % 12 != 0);
  area.options.Set(AreaOption::kUploadsHeld, number == kUploadArea);
  area.options.Set(AreaOption::kNewFilesScan, number != kCdRomArea);
  // One draw picks the option to set, so an area gets exactly one of the two sort orders.
  area.options.Set(random.Percent(60) ? AreaOption::kSortByName : AreaOption::kSortByDate);
  area.options.Set(AreaOption::kCheckDuplicates, random.Percent(70));
}

HostFileArea Area(Random& random, const Topic& topic, int number) {
  HostFileArea area{};
  area.name = topic.name;
  SetOptions(random, area, number);
  area.conversion = static_cast<std::uint8_t>(random.Between(0, 3));
  area.group = static_cast<std::uint8_t>(topic.group);
  area.minimum_age = random.Percent(8) ? 18 : 0;
  area.upload_area = kUploadArea;
  area.list_access.level = random.Pick(kListLevels);
  area.upload_access.level = kRegularLevel;
  area.sysop_access.level = kSysopLevel;
  area.sysop_access.flags.sets[0] = 1;
  area.keep_days = random.Percent(15) ? 365 : 0;
  return area;
}

// The area must be filled in first, because its list level and minimum age are carried over to the
// path.
HostFilePath Path(Random& random, const HostFileArea& area, const Topic& topic, int number) {
  HostFilePath path{};
  path.download_path = Concat(kDownloadDirectory, topic.short_name, '\\');
  path.cost_percent = 100;
  // Downloading asks for at least the new user level, even where anyone may list: list level 0
  // gives 10, while 50 stays 50.
  path.download_access.level = std::max<int>(area.list_access.level, kNewUserLevel);
  path.area = number;
  path.password = number == kPasswordArea ? "WICK" : "";
  path.minimum_age = area.minimum_age;
  path.options.Set(PathOption::kFree, random.Percent(15));
  path.options.Set(PathOption::kAdoptFiles, random.Percent(30));
  path.options.Set(PathOption::kCdRom, number == kCdRomArea);
  path.disc_number = number == kCdRomArea ? 1 : 0;
  return path;
}

// Both sides are swapped, so each area still reaches its own path: area 9 names record 10, and
// record 10 holds the path of area 9. Nothing is swapped if area 10 is missing or free. With 10
// areas it is the free tail; with 11 it is in use.
void CrossPathRecords(std::vector<HostFileArea>& areas, std::vector<HostFilePath>& paths) {
  if (std::ssize(areas) < kOtherMovedArea || !areas[kOtherMovedArea - 1].InUse()) return;
  std::swap(areas[kMovedArea - 1].path_record, areas[kOtherMovedArea - 1].path_record);
  std::swap(paths[kMovedArea - 1], paths[kOtherMovedArea - 1]);
}

std::vector<HostFileGroup> Groups() {
  std::vector<HostFileGroup> groups(kGroupRecords);
  // The loop includes the last group in use, so that number must stay below the 20 records. The
  // groups after it keep their blank records.
  for (int group = 0; group <= kFileGroupsInUse; ++group) groups[group].name = FileGroupName(group);
  return groups;
}

}  // namespace

// Free areas are written as blank records in both files, so a record's position still gives its
// number. The returned base is what the makers of the downloads and the history work from.
FileBase WriteFileAreas(Board& board) {
  const int count = board.size.file_areas;
  FileBase base{std::vector<HostFileArea>(count), std::vector<std::string>(count)};
  std::vector<HostFilePath> paths(count);
  for (int index = 0; index < count; ++index) {
    const int number = index + 1;
    if (IsAreaInUse(number, count)) {
      const Topic topic = FileTopic(index);
      base.areas[index] = Area(board.random, topic, number);
      base.short_names[index] = topic.short_name;
      paths[index] = Path(board.random, base.areas[index], topic, number);
    }
    // Record numbers count from one. Free areas get theirs too, and this must be done before the
    // crossing below, which swaps the numbers.
    base.areas[index].path_record = number;
  }
  // Crossing comes before the writes, so that both files and the returned base agree. The short
  // names stay in area order.
  CrossPathRecords(base.areas, paths);
  board.WriteRecords(InHost(kFileAreasFile), base.areas);
  board.WriteRecords(InHost(kFilePathsFile), paths);
  board.WriteRecords(InHost(kFileGroupsFile), Groups());
  return base;
}

}  // namespace kestov::sample
