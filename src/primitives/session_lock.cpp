#include "primitives/session_lock.h"

#include <tuple>

#include "platform/signals.h"
#include "primitives/files.h"
#include "primitives/text.h"

namespace kestov {
namespace {

constexpr std::string_view kLockName = "KESTOV.NOW";
constexpr std::time_t kLifetimeSeconds = std::time_t{3} * 60 * 60;

bool IsFresh(const File& lock) {
  DateTime stamp = lock.Stamp();
  stamp.time = {stamp.time.hour, 0, 0};
  const std::time_t age = FromLocalTime(Now()) - FromLocalTime(stamp);
  // A stamp that lies hours ahead was made before the clock was put back, and holds nobody out.
  return age < kLifetimeSeconds && age > -kLifetimeSeconds;
}

/// A lock that cannot be written stops nobody; one that is fresh, or being taken, does.
bool IsTakenByAnother(const std::string& path) {
  Result<File> lock = FileOpenShared(path, OpenMode::kCreateNew);
  if (lock.code() == DosErrorCode::kFileExists) {
    if (const Result<File> seen = FileOpenShared(path); seen && IsFresh(*seen)) return true;
    // Looked at again while writing is denied, so that a stale lock goes to one taker only.
    lock = FileOpenShared(path, OpenMode::kUpdate);
    if (lock.code() == DosErrorCode::kFileNotFound) {
      return FileOpenShared(path, OpenMode::kCreateNew).code() == DosErrorCode::kFileExists;
    }
    if (lock ? IsFresh(*lock) : lock.code() == DosErrorCode::kSharingConflict) return true;
  }
  if (lock) std::ignore = lock->SetStamp(Now());
  return false;
}

}  // namespace

SessionLock::SessionLock(std::string path) : path_(std::move(path)) { RemoveWhenCutShort(path_); }

std::optional<SessionLock> SessionLock::Take(std::string_view suite_directory) {
  const std::string path = Concat(suite_directory, kLockName);
  if (IsTakenByAnother(path)) return std::nullopt;
  return SessionLock(path);
}

SessionLock SessionLock::Inherit(std::string_view suite_directory) {
  return SessionLock(Concat(suite_directory, kLockName));
}

void SessionLock::Release() {
  if (path_.empty()) return;
  RemoveWhenCutShort("");
  std::ignore = FileDelete(std::exchange(path_, {}));
}

}  // namespace kestov
