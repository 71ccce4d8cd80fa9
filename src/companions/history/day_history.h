// KESTOV.HST, with a record of users and calls for each day, and its index of months.
#pragma once

#include <optional>

#include "records/history.h"
#include "records/host_messages.h"
#include "shared/host.h"
#include "shared/program.h"
#include "shared/suite.h"

namespace kestov {

/// MESSAGES.HRB as the run read it, once; nothing when the host has none.
using LoadedMsgAreas = std::optional<Result<Records<HostMsgArea>>>;

LoadedMsgAreas LoadMsgAreas(const Suite& suite);

/// KESTOV.HST, held from the first look at it to the end of the run. A second run therefore
/// waits for this one, and then finds the day done, instead of counting it once more.
class DayHistory {
 public:
  /// Waits a few seconds for another run to let go; after that, logs why and ends the program.
  static DayHistory Hold(const Suite& suite);

  bool HasToday() const;
  /// Appends today's record, or writes it over the last one when that is today's already. A record
  /// that cannot be written leaves the file as it was, is logged, and ends the program.
  Outcome RecordDay(const HostVersion& host, const LoadedMsgAreas& msg_areas);
  /// Takes back what RecordDay wrote, when the rest of the day's work could not be stored.
  void Undo();

 private:
  DayHistory(const Suite& suite, RecordFile<DayHistoryRecord> file);

  const Suite& suite_;
  RecordFile<DayHistoryRecord> file_;
  const std::int64_t length_;  ///< As the run found it.
  const DayHistoryRecord
      last_;  ///< The file's last record as the run found it; zero in a new file.
  bool recorded_ = false;
};

enum class IndexRebuild {
  kAlways,
  kWhenStale,  ///< Only when a run cut short left an index that the day records do not give.
};

/// HRBHIST.IDX, from the day records of KESTOV.HST.
Outcome RebuildMonthIndex(const Suite& suite, IndexRebuild rebuild = IndexRebuild::kAlways);

}  // namespace kestov
