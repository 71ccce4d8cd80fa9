// KESTOV.NOW, which keeps two programs of the suite from working on the board at the same time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace kestov {

/// Goes when it is released or the program is cut short by a signal. After a fatal error it stays
/// on purpose, until the sysop has looked or three hours have passed. While it is held, its stamp
/// is renewed every little while, so that a program that runs or waits for hours keeps it. Once
/// KESTOV.NOW is no longer the file that this program made, it is another program's and is left
/// alone.
class SessionLock {
 public:
  /// Nothing when another program holds the lock.
  static std::optional<SessionLock> Take(std::string_view suite_directory);
  /// The lock that the program which this one replaced has left to it. That program held the
  /// termination signals over the replacement; they come through once the lock is noted here.
  static SessionLock Inherit(std::string_view suite_directory);

  /// False once KESTOV.NOW has gone, or another program has made its own in its place.
  bool IsStillHeld() const;

  /// Does nothing the second time: by then the file may be another program's.
  void Release();

 private:
  SessionLock(std::string path, std::optional<FileIdentity> identity);

  std::string path_;
  /// Of the file that this program made or took over; nothing when it could make none.
  std::optional<FileIdentity> identity_;
};

}  // namespace kestov
