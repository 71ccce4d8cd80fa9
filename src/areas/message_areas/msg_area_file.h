// MESSAGES.HRB as the editor holds it: open for writing, with a working copy of one area.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "areas/message_areas/msg_index.h"
#include "records/host_messages.h"
#include "shared/suite.h"

namespace kestov {

/// The areas that a bulk change reaches.
struct MsgAreaSelection {
  std::string manager_groups;
  int first;
  int last;

  bool HasGroupOf(const HostMsgArea& area) const;
};

struct MsgAreaChange {
  std::function<void(HostMsgArea&)> apply;
  /// True when MESSAGES.IDX has a copy of what is changed.
  bool in_index = false;
};

struct MsgBulkResult {
  int changed = 0;
  Status status;  ///< The write at which the change stopped, if one failed.
};

/// The working copy and its number change only together, and only by a read that succeeded; so a
/// save can reach no record but the one that the copy came from. A failed read is fatal.
class MsgAreaFile {
 public:
  /// Starts on area 1. Refuses to go on when there is no such file.
  MsgAreaFile(const Suite& suite, int host_maximum);

  /// The host's maximum, or the last whole record of a file that ends before it.
  int highest() const { return highest_; }
  int number() const { return number_; }
  const HostMsgArea& area() const { return area_; }
  bool changed() const { return changed_; }

  /// The working copy, which from now on counts as changed.
  HostMsgArea& Edit();
  /// The working copy keeps its changes, but no longer counts as changed.
  void DeclineSave() { changed_ = false; }
  /// Writes the working copy and its index copies. After a failure it still counts as changed;
  /// when the index is busy, nothing is written.
  Status Save();
  /// Drops the working copy for that of an area from 1 to highest().
  void GoTo(int number);

  /// An area as it is stored.
  HostMsgArea Read(int number) const;
  /// The first area in use from `first` on whose name or echo tag holds this text in capitals.
  std::optional<int> Find(std::string_view text, int first) const;
  /// Changes the stored areas, and then reads the working copy again. When the change reaches
  /// the index and the index is busy, nothing is written.
  MsgBulkResult ChangeAll(const MsgAreaSelection& selection, const MsgAreaChange& change);

 private:
  /// Writes these areas, and with `in_index` brings their index copies in step, together with
  /// those of any save that was cut short. The index is open before the first write.
  MsgBulkResult Store(const MsgAreasByNumber& areas, bool in_index);

  const Suite& suite_;
  RecordFile<HostMsgArea> file_;
  int highest_;
  MsgIndexJournal journal_;
  int number_ = 1;
  HostMsgArea area_;
  bool changed_ = false;
};

}  // namespace kestov
