// How every file, directory and drive operation answers: a value, or a DOS error code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace kestov {

enum class DosErrorCode : std::uint8_t {
  kNone = 0,
  kOutOfMemory = 7,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kDeviceIoError = 57,
  kFileExists = 58,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadFileName = 64,
  kDeviceUnavailable = 68,
  kWriteProtected = 70,
  kDriveNotReady = 71,
  kRenameAcrossDisks = 74,
  kAccessDenied = 75,
  kPathNotFound = 76,
  kInvalidDrive = 77,
  kTooManyHandles = 78,
  kInvalidParameter = 82,
  kLockingConflict = 85,
  kSharingConflict = 86,
  kReadOnlyConflict = 87,
  kUndefined = 127,
};

/// What went wrong, and with which file.
struct FileError {
  DosErrorCode code;
  std::string path;
};

/// The answer of an operation that yields nothing. True when it succeeded.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(FileError error) : error_(std::move(error)) {}

  explicit operator bool() const { return error_.code == DosErrorCode::kNone; }
  const FileError& error() const { return error_; }
  DosErrorCode code() const { return error_.code; }

 private:
  FileError error_{DosErrorCode::kNone, {}};
};

/// The answer of an operation that yields a T. True when it succeeded.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(FileError error) : state_(std::move(error)) {}

  explicit operator bool() const { return state_.index() == 0; }
  T& operator*() & { return std::get<0>(state_); }
  const T& operator*() const& { return std::get<0>(state_); }
  T operator*() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &std::get<0>(state_); }
  const T* operator->() const { return &std::get<0>(state_); }
  T ValueOr(T fallback) && { return *this ? std::get<0>(std::move(state_)) : std::move(fallback); }

  const FileError& error() const { return std::get<1>(state_); }
  DosErrorCode code() const { return *this ? DosErrorCode::kNone : error().code; }

 private:
  std::variant<T, FileError> state_;
};

}  // namespace kestov
