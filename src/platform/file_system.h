// Files and directories by their DOS paths, with DOS sharing between handles and processes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/result.h"

namespace kestov {

/// Tells one file from another while both exist: two paths that give the same identity lead to one
/// file, and a file made after another was removed has an identity of its own.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  /// The moment the file was made, where the file system keeps it: a removed file's number may
  /// be given to the next file made.
  std::int64_t born = 0;
  bool operator==(const FileIdentity&) const = default;
};

/// Of an open descriptor; safe in a signal handler. False when its file cannot be looked at.
bool IdentityOfDescriptor(int descriptor, FileIdentity& identity);

/// Readers deny nothing. Writers deny writing, so a second one gets kSharingConflict at once.
enum class OpenMode {
  kRead,
  kUpdate,          ///< Read and write a file that exists.
  kUpdateOrCreate,  ///< The same; a missing file is created empty.
  kCreate,          ///< Start from an empty file, whether or not there was one.
  kCreateNew,       ///< The same, but refused with kFileExists when there is one.
  /// Every write goes whole to the end. Appenders do not shut each other out, but a writer that
  /// holds the file keeps them out.
  kAppend,
  kReplace,  ///< Write a work file beside the path; Close() renames it over the old file.
  kRemake,   ///< The same without waiting for the disk: for what another run makes again.
};

/// An open file. Nothing is buffered. A replacement that is never closed leaves no trace, also
/// when the program ends on a signal; one left by a kill is taken over by the next writer.
class File {
 public:
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  const std::string& path() const { return path_; }
  std::int64_t Length() const;

  /// Reads until the buffer is full or the file ends, and gives the number of bytes.
  Result<std::size_t> ReadUpTo(std::int64_t position, std::span<char> buffer) const;
  Status Write(std::int64_t position, std::string_view bytes);
  /// Cuts the file to `length` bytes, or lengthens it with zeros.
  Status SetLength(std::int64_t length);

  DateTime Stamp() const;
  Status SetStamp(const DateTime& stamp);
  FileIdentity Identity() const;

  /// For a replacement: as it takes the old file's place, the old file becomes `previous`, in
  /// place of an older one, and when there was no old file an older `previous` is removed. From
  /// now on `previous` is held as the old file is; kSharingConflict while another writer holds it.
  Status KeepPreviousAs(std::string_view previous);

  Status Close();

 private:
  friend Result<File> FileOpenShared(std::string_view path, OpenMode mode);

  /// What a replacement carries over from the old file.
  struct Owner {
    std::uint32_t mode = 0;
    std::uint32_t user = 0;
    std::uint32_t group = 0;
  };

  File(int descriptor, std::string_view path) : descriptor_(descriptor), path_(path) {}
  static Result<File> OpenNative(const std::string& native, std::string_view path, OpenMode mode,
                                 int more_flags = 0);
  static Result<File> OpenBeside(const std::string& native, std::string_view path, bool synced);
  static Result<File> TakeOverLeftover(const std::string& work_file, std::string_view path);
  static Result<File> OpenUnnamed(const std::string& target, std::string_view path);
  Status LinkUnnamed();
  Status TakePlaceOfTarget();
  Status TakePlaceKeepingPrevious(bool old_is_there);
  void Abandon();

  int descriptor_;
  std::string path_;
  std::string work_file_;  ///< Native paths, while a replacement is pending.
  std::string target_;
  Owner owner_;           ///< As the file was opened.
  int held_target_ = -1;  ///< The old file, which no other writer may change meanwhile.
  Owner target_owner_;
  std::string previous_;    ///< Native path, when the old file is kept.
  int held_previous_ = -1;  ///< An older file of that name, held as the old file is.
  int work_slot_ = -1;      ///< Where the signal handlers find the work file.
  bool unnamed_ = false;    ///< A new file, which has no name until it is whole.
  bool synced_ = false;
};

Result<File> FileOpenShared(std::string_view path, OpenMode mode = OpenMode::kRead);

/// True for a file, false for a directory.
bool FileExists(std::string_view path);
Result<std::int64_t> FileSizeByName(std::string_view path);
/// Of the file that the path leads to now.
Result<FileIdentity> FileIdentityOf(std::string_view path);
/// A file that the path leads to under a name that differs in case takes the name as the path
/// spells it, since a web server finds a page only by the name that the links spell. Nothing when
/// the names agree or there is no file. Refused while a writer holds the file.
Status FileRespell(std::string_view path);
/// The work file in which a replacement of the named file is first written. One that is there
/// while nobody writes the file was left by a replacement that a kill cut short.
std::string WorkFileNameOf(std::string_view name);
/// True when both paths lead to one file that exists.
bool IsSameFile(std::string_view one, std::string_view other);

/// Like writing, deleting and renaming are refused while a writer holds the file.
Status FileDelete(std::string_view path);
/// Refused with kFileExists when the new name is taken.
Status FileRename(std::string_view from, std::string_view to);
/// In one step, so that a file of the new name is lost only when the rename succeeds.
Status FileRenameOver(std::string_view from, std::string_view to);

/// Fails with kPathNotFound, or with kInvalidDrive for an unusable drive or a misplaced colon.
Status DirectoryExists(std::string_view path);
/// Succeeds also when the directory is already there.
Status DirectoryCreate(std::string_view path);

/// The number of files in a directory; 0 when it cannot be read.
int FileCount(std::string_view directory);
/// The names, sorted and in upper case, of a directory's files that match a pattern with * and ?.
std::vector<std::string> DirNames(std::string_view directory, std::string_view pattern);

}  // namespace kestov
