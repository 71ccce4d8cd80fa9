#include "menu/node_watch.h"

#include <tuple>

#include "menu/online/node_monitor.h"
#include "menu/online/recent_callers.h"
#include "primitives/files.h"

namespace kestov {
namespace {

constexpr std::string_view kViewMarker = "Viewer.tmp";

}  // namespace

void WatchNodes(MenuSession& session) {
  while (MonitorNodes(session.suite, session.paths) == MonitorEnd::kShowCallers) {
    ListRecentCallers(session.suite, session.paths);
  }
}

void RunViewMode(MenuSession& session) {
  const std::string marker = session.suite.File(kViewMarker);
  if (!FileExists(marker)) {
    // Watching changes nothing, so it may go on where the marker cannot be written.
    std::ignore = FileCreate(marker);
    WatchNodes(session);
  }
  RemoveViewMarker(session.suite);
}

void RemoveViewMarker(const Suite& suite) {
  std::ignore = FileDeleteIfPresent(suite.File(kViewMarker));
}

}  // namespace kestov
