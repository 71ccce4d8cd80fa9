// The text files of the suite directory that the menu edits and shows.
#pragma once

#include "menu/menu_session.h"

namespace kestov {

enum class SysopText { kNotifyList, kNews, kLockoutList, kManual };

// Both leave a notice when the file cannot be read. To the editor a missing file is an empty one.
void EditSysopText(MenuSession& session, SysopText text);
void ViewSysopText(MenuSession& session, SysopText text);

}  // namespace kestov
