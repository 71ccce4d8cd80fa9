// Draws the two-column form of one message area.
#pragma once

#include "areas/message_areas/address_lists.h"
#include "records/host_messages.h"

namespace kestov {

struct MsgAddressLists {
  AddressList echo_links;
  AddressList own;
};

/// Clears the screen, and draws the frame and the labels.
void DrawMsgAreaLabels(const Suite& suite);
/// Every value, with blanks in place of those that the area's type has no use for.
void DrawMsgAreaValues(const Suite& suite, const MsgAddressLists& addresses, int number,
                       const HostMsgArea& area);

}  // namespace kestov
