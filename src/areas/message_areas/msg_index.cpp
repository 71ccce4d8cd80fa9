#include "areas/message_areas/msg_index.h"

#include "primitives/numbers.h"

namespace kestov {
namespace {

/// Beside the index, so that it goes wherever the host's files go.
constexpr std::string_view kJournalFile = "MSGINDEX.JNL";

}  // namespace

Result<RecordFile<HostMsgIndex>> OpenMsgIndex(const Suite& suite) {
  auto index = RecordFile<HostMsgIndex>::Open(suite.HostFile(kMsgIndexFile), OpenMode::kUpdate);
  if (index.code() == DosErrorCode::kSharingConflict) return index.error();
  return Must(std::move(index), {Unit::kUpmsgidx, 4});
}

void UpdateMsgIndex(RecordFile<HostMsgIndex>& index, MsgAreasByNumber areas) {
  constexpr Statement kOnWrite{Unit::kUpmsgidx, 19};
  const auto stored = Must(index.ReadAll(), {Unit::kUpmsgidx, 8});
  for (int number = 1; number <= stored.Count(); ++number) {
    const HostMsgIndex& entry = stored[number - 1];
    const auto area = areas.extract(entry.area);
    if (!area) continue;
    HostMsgIndex fresh = entry;
    fresh.CopyFrom(area.mapped());
    if (BytesOf(fresh) != BytesOf(entry)) Must(index.Write(number, fresh), kOnWrite);
  }
  Must(index.Close(), kOnWrite);
}

MsgIndexJournal::MsgIndexJournal(const Suite& suite) : path_(suite.HostFile(kJournalFile)) {
  // A note that cannot be read is passed over, as though no save had been cut short.
  if (const auto lines = LoadTextFile(path_)) {
    for (const std::string& line : *lines) {
      if (const int number = WholeValue(line); number > 0) pending_.insert(number);
    }
  }
}

Status MsgIndexJournal::Note(const std::set<int>& areas) {
  std::set<int> noted = pending_;
  noted.insert(areas.begin(), areas.end());
  std::string text;
  for (const int number : noted) text += Concat(number, "\r\n");
  if (Status written = FileReplace(path_, text); !written) return written;
  pending_ = std::move(noted);
  return {};
}

void MsgIndexJournal::Clear() {
  // One left behind costs the next start a look at the index, and changes nothing.
  if (FileDeleteIfPresent(path_)) pending_.clear();
}

}  // namespace kestov
