// Removes the empty message areas whose echo tags are listed in MSGDEL.TXT.
#pragma once

#include <string>
#include <string_view>

#include "shared/program.h"
#include "shared/suite.h"

namespace kestov {

/// In the suite directory: an echo tag to a line.
inline constexpr std::string_view kMsgDeletionListFile = "MSGDEL.TXT";

/// Clears the screen, and deletes the list once every area on it is gone; one whose message files
/// could not be deleted stays whole and on the list. A line that could stand for several areas
/// removes none of them. MESSAGES.BAK keeps the index as it was before the call. The message path
/// ends in a backslash; a host without a configuration has none, and loses no area.
Outcome DeleteMsgAreas(const Suite& suite, int max_message_areas, const std::string& message_path);

}  // namespace kestov
