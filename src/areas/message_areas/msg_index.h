// Keeps the copies in MESSAGES.IDX in step with the areas.
#pragma once

#include <map>
#include <set>

#include "records/host_messages.h"
#include "records/record_file.h"
#include "shared/suite.h"

namespace kestov {

using MsgAreasByNumber = std::map<int, HostMsgArea>;

/// MESSAGES.IDX open for writing. A writer that holds it past the short wait gives
/// kSharingConflict; any other failure is fatal.
Result<RecordFile<HostMsgIndex>> OpenMsgIndex(const Suite& suite);

/// Refreshes the first index record of each of these areas, in one reading of the index.
/// An area that has no record gets none. Any failure is fatal.
void UpdateMsgIndex(RecordFile<HostMsgIndex>& index, MsgAreasByNumber areas);

/// The areas whose index copies may lag behind their records. They are noted beside the index
/// before the first record is written and forgotten once the index agrees, so that a save that
/// was cut short between the two files is finished by the next.
class MsgIndexJournal {
 public:
  /// Takes up what a save that did not finish left noted.
  explicit MsgIndexJournal(const Suite& suite);

  const std::set<int>& pending() const { return pending_; }
  /// Adds these areas. The old note stays until the new one is whole.
  Status Note(const std::set<int>& areas);
  void Clear();

 private:
  std::string path_;
  std::set<int> pending_;
};

}  // namespace kestov
