// The dialog for the board's name and the sysop's.
#pragma once

#include "menu/menu_session.h"

namespace kestov {

/// Once a name has been changed in this run, leaving the dialog writes the whole configuration.
void EditBbsInfo(MenuSession& session);

}  // namespace kestov
