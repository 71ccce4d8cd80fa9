/*
 * Takes the program from its command tail to its farewell. The suite's configuration is loaded
 * first; StartUp then takes the session lock, checks the host and the language file, opens the
 * messages and reads the host's paths. After that either the node view or the menu bar runs. The
 * lock is given up both at the normal end and when a ProgramEnd passes through.
 */
#include "menu/start_up.h"

#include "menu/cleanup_settings.h"
#include "menu/menu_bar.h"
#include "menu/node_watch.h"
#include "primitives/keyboard.h"
#include "primitives/screen.h"
#include "records/host_system.h"
#include "shared/log.h"

namespace kestov {
namespace {

Suite LoadMenuSuite() {
  constexpr Statement kOnConfig{Unit::kKstvmenu, 0};
  Suite suite = RequireSuite(kOnConfig);
  if (!ReloadFromSuiteDirectory(suite, kOnConfig)) {
    RefuseMissingConfig(suite.directory, MissingConfig::kOnOneLine);
  }
  RequireHostDirectory(suite.host_directory);
  return suite;
}

/// All empty for a host that has no configuration yet: its set-up is started from this menu.
HostPaths LoadHostPaths(const Suite& suite) {
  const std::optional<std::string> path = FindHostConfig(suite.host_directory);
  if (!path) return {};
  return Must(ReadHostPaths(*path),
              {Unit::kKstvmenu, path->ends_with(kNodeConfigFile) ? 184 : 188, 201});
}

void StartUp(MenuSession& session) {
  const Suite& suite = session.suite;
  // The lock goes into the session before the checks that follow, so that when one of them
  // refuses, the handler in RunSysopMenu finds it there to release.
  session.lock = EnterSession(suite);
  session.host = RequireSupportedHost(suite.host_directory, "1.48g0 or greater");
  RequireLanguageFile(suite);
  suite.messages.Open({Unit::kKstvmenu, 178});
  session.paths = LoadHostPaths(suite);
}

}  // namespace

Outcome RunSysopMenu(const std::string& tail) {
  // Has to come before LoadMenuSuite, which refuses to go on when the configuration is missing.
  if (Contains(tail, "SETUP")) WriteDefaultConfig();
  MenuSession session{.suite = LoadMenuSuite(), .lock = std::nullopt};
  try {
    StartUp(session);
    if (Contains(tail, "VIEW")) {
      RunViewMode(session);
    } else {
      // Uses the area limit that StartUp has read from the host, so it cannot run earlier.
      EnsureCleanupRecords(session.suite, session.host.max_file_areas);
      RunMenuBar(session);
    }
  } catch (const ProgramEnd&) {
    // A refusal has damaged nothing. Only a fatal file error leaves the lock behind.
    session.ReleaseLock();
    throw;
  }
  ScreenClear();
  PrintLine("Congratulations on choosing KESTOV!");
  session.ReleaseLock();
  return Outcome::kDone;
}

}  // namespace kestov
