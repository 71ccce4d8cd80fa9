// The main screen: a bar of pull-down menus over the backdrop.
#pragma once

#include "menu/menu_session.h"

namespace kestov {

/// Runs the items that the sysop picks, until Esc or the exit item.
void RunMenuBar(MenuSession& session);

}  // namespace kestov
