// The node monitor with its excursions to the recent callers, from the menu or on its own.
#pragma once

#include "menu/menu_session.h"

namespace kestov {

void WatchNodes(MenuSession& session);

/// Watches the nodes while Viewer.tmp marks the run. A marker that is already there is removed,
/// and nothing is shown.
void RunViewMode(MenuSession& session);
void RemoveViewMarker(const Suite& suite);

}  // namespace kestov
