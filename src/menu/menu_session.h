// What the menu finds at start-up and keeps for its whole run.
#pragma once

#include <optional>
#include <string>

#include "shared/host.h"
#include "shared/suite.h"

namespace kestov {

struct MenuSession {
  Suite suite;
  /// Nothing once it has been given up: a KESTOV.NOW is then another program's.
  std::optional<SessionLock> lock;
  HostVersion host = {};
  HostPaths paths = {};
  bool names_changed = false;
  /// Left by an item for the status line, where it stays until the cursor moves.
  std::string notice = {};

  void ReleaseLock() {
    if (lock) lock->Release();
    lock.reset();
  }
};

}  // namespace kestov
