#include "menu/node_watch.h"

#include <tuple>

#include "primitives/files.h"

namespace kestov {
namespace {

constexpr std::string_view kViewMarker = "Viewer.tmp";

/// True when the monitor was left for the recent callers.
bool MonitorAsksForCallers(const MenuSession& /*session*/) { return false; }

void ShowCallers(const MenuSession& /*session*/) {}

}  // namespace

void WatchNodes(MenuSession& session) {
  while (MonitorAsksForCallers(session)) ShowCallers(session);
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
