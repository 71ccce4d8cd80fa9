// The settings that can be changed in many message areas at once, and how each is asked for.
#pragma once

#include <optional>
#include <span>

#include "areas/message_areas/msg_area_fields.h"
#include "areas/message_areas/msg_area_file.h"

namespace kestov {

struct MsgBulkAction {
  /// Asks for the new value, with the area shown as the example. Nothing when there is to be none.
  using Ask = std::optional<MsgAreaChange>(const Suite&, const MsgBulkAction&,
                                           const HostMsgArea& shown);

  Ask* ask;
  Key hot_key;
  // As far as `ask` needs them.
  MessageId hint = {};
  MessageId prompt = {};
  MsgFieldId field = {};
};

/// In the order of the menu.
std::span<const MsgBulkAction> MsgBulkActions();

}  // namespace kestov
