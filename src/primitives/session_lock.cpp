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

bool IsFresh(const std::string& path) {
  const Result<File> seen = FileOpenShared(path);
  return seen && IsFresh(*seen);
}

struct Taking {
  bool taken_by_another;
  /// Of the file that was made; nothing when none could be.
  std::optional<FileIdentity> identity;
};

constexpr Taking kTakenByAnother{true, std::nullopt};
constexpr Taking kUnwritable{false, std::nullopt};

Taking Made(const Result<FileIdentity>& identity) {
  return {false, identity ? std::optional(*identity) : std::nullopt};
}

/// Nothing when a file of that name is there already.
std::optional<Taking> CreateLock(const std::string& path) {
  Result<File> lock = FileOpenShared(path, OpenMode::kCreateNew);
  if (lock.code() == DosErrorCode::kFileExists) return std::nullopt;
  // A lock that cannot be written stops nobody.
  if (!lock) return kUnwritable;
  std::ignore = lock->SetStamp(Now());
  return Made(lock->Identity());
}

/// A stale lock is replaced by a new file, not stamped anew, so that the program which left it,
/// should it still run, finds that the lock is no longer its own. The old one is held meanwhile,
/// so that it goes to one taker only.
Taking TakeOverStale(const std::string& path) {
  Result<File> replacement = FileOpenShared(path, OpenMode::kRemake);
  if (replacement.code() == DosErrorCode::kSharingConflict) return kTakenByAnother;
  if (!replacement) return kUnwritable;
  // Its holder has let go of it meanwhile: it is whoever makes it first's.
  if (!FileExists(path)) return CreateLock(path).value_or(kTakenByAnother);
  // Looked at again while it is held: another taker may have put a fresh one in its place.
  if (IsFresh(path)) return kTakenByAnother;
  std::ignore = replacement->SetStamp(Now());
  if (!replacement->Close()) return kUnwritable;
  return Made(FileIdentityOf(path));
}

Taking TakeLock(const std::string& path) {
  if (const std::optional<Taking> made = CreateLock(path)) return *made;
  if (IsFresh(path)) return kTakenByAnother;
  return TakeOverStale(path);
}

}  // namespace

SessionLock::SessionLock(std::string path, std::optional<FileIdentity> identity)
    : path_(std::move(path)), identity_(identity) {
  if (identity_) HoldLockFile(path_, *identity_);
}

std::optional<SessionLock> SessionLock::Take(std::string_view suite_directory) {
  // From the moment the file is made until the signal step knows it, a signal waits, and then
  // removes it. The lock that is returned is noted before the hold ends.
  const TerminationHold hold;
  std::string path = Concat(suite_directory, kLockName);
  const Taking taking = TakeLock(path);
  if (taking.taken_by_another) return std::nullopt;
  return SessionLock(std::move(path), taking.identity);
}

SessionLock SessionLock::Inherit(std::string_view suite_directory) {
  std::string path = Concat(suite_directory, kLockName);
  const Taking inherited = Made(FileIdentityOf(path));
  SessionLock lock(std::move(path), inherited.identity);
  // The program that handed the lock over held the signals for it; now they may remove it.
  LetTerminationSignalsThrough();
  return lock;
}

bool SessionLock::IsStillHeld() const {
  if (path_.empty() || !identity_) return false;
  const Result<FileIdentity> identity = FileIdentityOf(path_);
  return identity && *identity == *identity_;
}

void SessionLock::Release() {
  if (path_.empty()) return;
  // Once it is forgotten, a signal must not end the program before the file is gone.
  const TerminationHold hold;
  HoldLockFile("", {});
  if (IsStillHeld()) std::ignore = FileDelete(path_);
  path_.clear();
}

}  // namespace kestov
