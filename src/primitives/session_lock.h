// KESTOV.NOW, which keeps two programs of the suite from working on the board at the same time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestov {

/// Goes when it is released or the program is cut short by a signal. After a fatal error it stays
/// on purpose, until the sysop has looked or three hours have passed.
class SessionLock {
 public:
  /// Nothing when another program holds the lock.
  static std::optional<SessionLock> Take(std::string_view suite_directory);
  /// The lock that the program which this one replaced has left to it.
  static SessionLock Inherit(std::string_view suite_directory);

  /// Does nothing the second time: by then the file may be another program's.
  void Release();

 private:
  explicit SessionLock(std::string path);

  std::string path_;
};

}  // namespace kestov
