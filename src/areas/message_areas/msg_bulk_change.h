// Sets one value in many message areas: the menu, the choice of areas, and the pass.
#pragma once

#include "areas/message_areas/msg_bulk_actions.h"

namespace kestov {

class MsgBulkChange {
 public:
  MsgBulkChange(const Suite& suite, MsgAreaFile& file);

  void RunMenu();
  /// Runs the action that has this key, if one has.
  void HandleHotKey(Key key);

 private:
  void Run(const MsgBulkAction& action);
  /// False after Esc.
  bool AskSelection();

  const Suite& suite_;
  MsgAreaFile& file_;
  /// Each part is as it was last taken with Enter, in this action or an earlier one. There are
  /// no groups at first, so that letters that were passed over never stand for all of them.
  MsgAreaSelection selection_;
};

}  // namespace kestov
