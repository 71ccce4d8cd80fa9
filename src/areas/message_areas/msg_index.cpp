#include "areas/message_areas/msg_index.h"

namespace kestov {

void UpdateMsgIndex(const Suite& suite, MsgAreasByNumber areas) {
  constexpr Statement kOnWrite{Unit::kUpmsgidx, 19};
  auto file = Must(RecordFile<HostMsgIndex>::Open(suite.HostFile(kMsgIndexFile), OpenMode::kUpdate),
                   {Unit::kUpmsgidx, 4});
  const auto index = Must(file.ReadAll(), {Unit::kUpmsgidx, 8});
  for (int number = 1; number <= index.Count(); ++number) {
    const HostMsgIndex& stored = index[number - 1];
    const auto area = areas.extract(stored.area);
    if (!area) continue;
    HostMsgIndex fresh = stored;
    fresh.CopyFrom(area.mapped());
    if (BytesOf(fresh) != BytesOf(stored)) Must(file.Write(number, fresh), kOnWrite);
  }
  Must(file.Close(), kOnWrite);
}

}  // namespace kestov
