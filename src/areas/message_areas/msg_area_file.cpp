#include "areas/message_areas/msg_area_file.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "areas/message_areas/msg_index.h"
#include "shared/program.h"

namespace kestov {
namespace {

constexpr Statement kOnAreas{Unit::kMareaedt, 7};
constexpr Statement kOnBulkRead{Unit::kMareaedt, 1734};

RecordFile<HostMsgArea> OpenAreas(const Suite& suite) {
  const std::string path = suite.HostFile(kMsgAreasFile);
  if (!FileExists(path)) Refuse("MESSAGES.HRB missing.");
  return Must(RecordFile<HostMsgArea>::Open(path, OpenMode::kUpdate), kOnAreas);
}

bool Matches(const HostMsgArea& area, std::string_view text) {
  return area.InUse() && (Contains(StrUpperCase(area.name.text()), text) ||
                          Contains(StrUpperCase(area.echo_tag.text()), text));
}

}  // namespace

bool MsgAreaSelection::HasGroupOf(const HostMsgArea& area) const {
  // A blank only stands between the letters; it does not name the areas that have no group.
  const char group = area.manager_group;
  return group == '*' || (group != ' ' && Contains(manager_groups, Concat(group)));
}

MsgAreaFile::MsgAreaFile(const Suite& suite, int host_maximum)
    : suite_(suite),
      file_(OpenAreas(suite)),
      highest_(std::max(std::min(host_maximum, file_.Count()), 1)),
      journal_(suite),
      area_(Read(number_)) {
  // A save that was cut short is finished before anything else; a busy index waits for the next.
  // Without an index there is nothing to finish, and browsing needs none.
  if (!journal_.pending().empty() && FileExists(suite.HostFile(kMsgIndexFile))) {
    std::ignore = Store({}, true);
  }
}

HostMsgArea& MsgAreaFile::Edit() {
  changed_ = true;
  return area_;
}

Status MsgAreaFile::Save() {
  const MsgBulkResult stored = Store({{number_, area_}}, true);
  if (stored.status) changed_ = false;
  return stored.status;
}

void MsgAreaFile::GoTo(int number) {
  area_ = Read(number);
  number_ = number;
  changed_ = false;
}

HostMsgArea MsgAreaFile::Read(int number) const { return Must(file_.Read(number), kOnAreas); }

std::optional<int> MsgAreaFile::Find(std::string_view text, int first) const {
  for (int number = first; number <= highest_; ++number) {
    if (Matches(Read(number), text)) return number;
  }
  return std::nullopt;
}

MsgBulkResult MsgAreaFile::ChangeAll(const MsgAreaSelection& selection,
                                     const MsgAreaChange& change) {
  // All is read before anything is written, so that a fatal read leaves the index in step.
  MsgAreasByNumber areas;
  for (int number = selection.first; number <= std::min(selection.last, highest_); ++number) {
    HostMsgArea area = Must(file_.Read(number), kOnBulkRead);
    if (!selection.HasGroupOf(area)) continue;
    change.apply(area);
    areas.emplace(number, area);
  }
  const MsgBulkResult result = Store(areas, change.in_index);
  GoTo(number_);
  return result;
}

MsgBulkResult MsgAreaFile::Store(const MsgAreasByNumber& areas, bool in_index) {
  MsgBulkResult result;
  std::optional<RecordFile<HostMsgIndex>> index;
  if (in_index) {
    auto opened = OpenMsgIndex(suite_);
    if (!opened) return {0, opened.error()};
    index = *std::move(opened);
    std::set<int> numbers;
    for (const auto& entry : areas) numbers.insert(entry.first);
    if (!numbers.empty() && !(result.status = journal_.Note(numbers))) return result;
  }

  for (const auto& [number, area] : areas) {
    result.status = file_.Write(number, area);
    if (!result.status) break;
    ++result.changed;
  }

  if (index) {
    // From the file, which also knows what a write that failed has left.
    MsgAreasByNumber stored;
    for (const int number : journal_.pending()) {
      if (number <= file_.Count()) stored.emplace(number, Read(number));
    }
    UpdateMsgIndex(*index, std::move(stored));
    journal_.Clear();
  }
  return result;
}

}  // namespace kestov
