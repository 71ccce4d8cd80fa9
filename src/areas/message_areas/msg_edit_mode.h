// The walk over the fields of the message area that is shown.
#pragma once

#include "areas/message_areas/msg_area_session.h"

namespace kestov {

/// Edits the working copy until the sysop leaves, and offers to save it.
void RunMsgEditMode(MsgAreaSession& session);

}  // namespace kestov
