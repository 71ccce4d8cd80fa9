// The programs that the menu starts: KESTOV2 in its own place, the others as children.
#pragma once

#include "menu/menu_session.h"

namespace kestov {

/// Leaves the code in KESTOV.CFG and becomes KESTOV2, which starts the menu afresh when it is done.
/// Returns only when that cannot be, with a notice that says why.
void HandOver(MenuSession& session, CommandCode code, Statement on_open, Statement on_write);

/// Runs the job of KSTVMISC that the sysop picks. The menu gives up its lock for it.
void RunBatchJob(MenuSession& session);
void RunHistoryUpdate(MenuSession& session);
void RunShell(MenuSession& session);

/// Keeps printed lines on the screen until a key is pressed.
void WaitBeforeReturningToMenu();

}  // namespace kestov
