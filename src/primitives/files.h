// File names, error texts and whole-file operations.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"
#include "platform/file_system.h"

namespace kestov {

std::string_view DosErrorText(DosErrorCode code);

/// True for a well-formed DOS file name, with or without a drive and directories.
bool FileNameValid(std::string_view name);
/// True for a name that stays inside the directory it is joined to. Every name that comes out of
/// a record must pass this before it is used in a path.
bool IsPlainFileName(std::string_view name);

/// The directory ending in a backslash; an empty one, which is the current directory, stays empty.
std::string WithBackslash(std::string_view directory);
/// The path up to and including its last separator, and what follows it.
std::string DirectoryOf(std::string_view path);
std::string FileNameOf(std::string_view path);
/// The name up to its first ".".
std::string BaseName(std::string_view name);

/// Counts out the few seconds for which a file that another writer holds is waited for.
class SharingWait {
 public:
  /// False once the wait is over; else pauses a moment.
  bool Pause();

  /// Five seconds unless set. Tests that hold a file on purpose shorten it.
  static void SetLength(std::chrono::milliseconds length);

 private:
  std::chrono::milliseconds waited_{0};
};

/// Tries a file operation again while it fails with a sharing conflict, for a few seconds at most.
template <typename Operation>
auto Patiently(Operation operation) -> decltype(operation()) {
  auto result = operation();
  for (SharingWait wait; result.code() == DosErrorCode::kSharingConflict && wait.Pause();) {
    result = operation();
  }
  return result;
}

/// Like FileOpenShared, but waits a few seconds for another writer to let go.
Result<File> FileOpenPatiently(std::string_view path, OpenMode mode);
/// Like FileOpenPatiently with kRemake or kReplace, and the old file is kept: only as the new one
/// takes its place on Close() does the old one become `previous`, in place of an older copy. Both
/// names are held, and waited for, from the open on (File::KeepPreviousAs).
Result<File> FileOpenKeepingPrevious(std::string_view path, std::string_view previous,
                                     OpenMode mode = OpenMode::kRemake);
/// Like FileDelete, with the same wait.
Status FileDeletePatiently(std::string_view path);

// The steps below that write wait in the same way for a file that another writer holds.

/// Creates an empty file, or empties the one that is there.
Status FileCreate(std::string_view path);
/// Like FileDeletePatiently, but a file that is not there is no failure.
Status FileDeleteIfPresent(std::string_view path);
/// Copies content and stamp. An old target stays until the copy is whole. Copying a file onto
/// itself is refused with kAccessDenied.
Status FileCopy(std::string_view source, std::string_view target);
/// The same, but the whole copy waits beside the target until the caller closes it.
Result<File> FilePrepareCopy(std::string_view source, std::string_view target);

Result<std::string> FileReadAll(std::string_view path);
/// Gives the file this content. The old content stays until the new one is whole.
Status FileReplace(std::string_view path, std::string_view content);

/// The lines of a text, ended by CR LF, a lone LF or a lone CR. A final ^Z is dropped.
std::vector<std::string> SplitLines(std::string_view text);
Result<std::vector<std::string>> LoadTextFile(std::string_view path);

}  // namespace kestov
