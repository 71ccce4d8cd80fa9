#include "areas/message_areas/msg_area_file.h"

#include <algorithm>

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
      area_(Read(number_)) {}

HostMsgArea& MsgAreaFile::Edit() {
  changed_ = true;
  return area_;
}

Status MsgAreaFile::Save() {
  if (Status written = file_.Write(number_, area_); !written) return written;
  UpdateMsgIndex(suite_, {{number_, area_}});
  changed_ = false;
  return {};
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
    const HostMsgArea area = Must(file_.Read(number), kOnBulkRead);
    if (selection.HasGroupOf(area)) areas.emplace(number, area);
  }

  MsgBulkResult result;
  auto next = areas.begin();
  for (; next != areas.end(); ++next) {
    change.apply(next->second);
    result.status = file_.Write(next->first, next->second);
    if (!result.status) break;
    ++result.changed;
  }
  areas.erase(next, areas.end());

  if (change.in_index && !areas.empty()) UpdateMsgIndex(suite_, std::move(areas));
  GoTo(number_);
  return result;
}

}  // namespace kestov
