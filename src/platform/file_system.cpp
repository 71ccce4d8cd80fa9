#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <tuple>

#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/directory_index.h"
#include "platform/drives.h"
#include "platform/signals.h"
#include "platform/system_error.h"

namespace kestov {
namespace {

namespace fs = std::filesystem;
using NativeInfo = struct stat;

int OpenFlags(OpenMode mode) {
  // Without O_NONBLOCK, a pipe that stands in a file's place would hang the open.
  constexpr int kAlways = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  switch (mode) {
    case OpenMode::kRead: return kAlways | O_RDONLY;
    case OpenMode::kUpdate: return kAlways | O_RDWR;
    case OpenMode::kCreateNew: return kAlways | O_RDWR | O_CREAT | O_EXCL;
    case OpenMode::kAppend: return kAlways | O_RDWR | O_CREAT | O_APPEND;
    default: return kAlways | O_RDWR | O_CREAT;
  }
}

/// False when another handle denies writing. A file system without locks denies nothing.
bool Lock(int descriptor, short type) {
  struct flock whole_file {};
  whole_file.l_type = type;
  whole_file.l_whence = SEEK_SET;
  return fcntl(descriptor, F_OFD_SETLK, &whole_file) == 0 || (errno != EAGAIN && errno != EACCES);
}

bool DenyWriting(int descriptor) { return Lock(descriptor, F_WRLCK); }
/// Appenders share their lock, which keeps out only a writer that replaces or changes the file.
bool ShareWithAppenders(int descriptor) { return Lock(descriptor, F_RDLCK); }

NativeInfo InfoOf(int descriptor) {
  NativeInfo info{};
  fstat(descriptor, &info);
  return info;
}

/// True when both describe one file.
bool SameFile(const NativeInfo& one, const NativeInfo& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

Result<NativeInfo> InfoOf(std::string_view path) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  NativeInfo info{};
  if (stat(native->c_str(), &info) != 0) return SystemError(errno, path);
  return info;
}

/// The native path of a file that is about to be deleted or renamed.
Result<std::string> PathOfUnheldFile(std::string_view path) {
  if (const Result<File> file = FileOpenShared(path, OpenMode::kUpdate);
      file.code() == DosErrorCode::kSharingConflict) {
    return file.error();
  }
  return NativePath(path);
}

/// The names a replacement of the target may write to, the first that is free or left over.
std::string WorkFileName(const fs::path& target, int attempt) {
  return fs::path(target).replace_extension(attempt == 0 ? ".$$$" : ".$" + std::to_string(attempt));
}

bool IsPlainFile(const std::string& native, NativeInfo& info) {
  return lstat(native.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

template <typename Visit>
void ForEachFile(std::string_view directory, Visit visit) {
  const Result<std::string> native = NativePath(directory.empty() ? "." : directory);
  if (!native) return;
  ReadDirectory(*native, [&](const char* name, unsigned char type) {
    std::error_code ignored;
    const bool must_look = type == DT_LNK || type == DT_UNKNOWN;
    if (type == DT_REG || (must_look && fs::is_regular_file(*native + '/' + name, ignored))) {
      visit(name);
    }
  });
}

}  // namespace

File::File(File&& other) noexcept : descriptor_(-1) { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
  if (this == &other) return *this;
  Abandon();
  descriptor_ = std::exchange(other.descriptor_, -1);
  path_ = std::move(other.path_);
  work_file_ = std::exchange(other.work_file_, {});
  target_ = std::move(other.target_);
  owner_ = other.owner_;
  held_target_ = std::exchange(other.held_target_, -1);
  target_owner_ = other.target_owner_;
  previous_ = std::move(other.previous_);
  held_previous_ = std::exchange(other.held_previous_, -1);
  work_slot_ = std::exchange(other.work_slot_, -1);
  unnamed_ = std::exchange(other.unnamed_, false);
  synced_ = other.synced_;
  return *this;
}

File::~File() { Abandon(); }

void File::Abandon() {
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  if (held_target_ >= 0) close(std::exchange(held_target_, -1));
  if (held_previous_ >= 0) close(std::exchange(held_previous_, -1));
  unnamed_ = false;
  if (work_file_.empty()) return;
  unlink(work_file_.c_str());
  ForgetWorkFile(std::exchange(work_slot_, -1));
  NoteEntryRemoved(std::exchange(work_file_, {}));
}

Result<File> File::OpenNative(const std::string& native, std::string_view path, OpenMode mode,
                              int more_flags) {
  const int flags = OpenFlags(mode) | more_flags;
  const int descriptor = open(native.c_str(), flags, 0666);
  if (descriptor < 0) {
    FileError error = SystemError(errno, path);
    if (mode == OpenMode::kCreate && errno == EACCES && access(native.c_str(), F_OK) == 0) {
      error.code = DosErrorCode::kReadOnlyConflict;
    }
    return error;
  }
  File file(descriptor, path);
  if ((flags & O_CREAT) != 0) NoteEntryAdded(native);

  // A device belongs to the whole machine, so no board may lock it.
  const NativeInfo info = InfoOf(descriptor);
  file.owner_ = {info.st_mode, info.st_uid, info.st_gid};
  const bool locks = (flags & O_RDWR) != 0 && !S_ISCHR(info.st_mode);
  if (locks && mode == OpenMode::kAppend) {
    if (!ShareWithAppenders(descriptor)) return SystemError(EBUSY, path);
    // A file that another writer replaced meanwhile is to be opened again, by its name.
    NativeInfo named{};
    if (stat(native.c_str(), &named) != 0 || !SameFile(named, info)) {
      return SystemError(EBUSY, path);
    }
  } else if (locks && !DenyWriting(descriptor)) {
    return SystemError(EBUSY, path);
  }
  if (S_ISDIR(info.st_mode)) return SystemError(EISDIR, path);
  // Emptied only now: a file that another writer holds must stay as it is.
  if (mode == OpenMode::kCreate && InfoOf(descriptor).st_size > 0 &&
      ftruncate(descriptor, 0) != 0) {
    return SystemError(errno, path);
  }
  return file;
}

Result<File> File::OpenBeside(const std::string& native, std::string_view path, bool synced) {
  fs::path target = native;
  Result<File> old = OpenNative(native, path, OpenMode::kUpdate, O_NOFOLLOW);
  // Through a symbolic link it is the file that is replaced, not the link.
  if (NativeInfo link{}; !old && old.code() != DosErrorCode::kFileNotFound &&
                         lstat(native.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    std::error_code not_there;
    target = fs::canonical(native, not_there);
    if (not_there) target = native;
    old = OpenNative(native, path, OpenMode::kUpdate);
  }
  if (!old && old.code() != DosErrorCode::kFileNotFound) return old.error();
  // A device cannot be replaced, only written to.
  if (old && S_ISCHR(old->owner_.mode)) return old;
  if (!old) {
    if (Result<File> file = OpenUnnamed(target, path); file) {
      file->synced_ = synced;
      return file;
    }
  }

  // A work file is noted as soon as it is made, so that a signal cannot come between.
  const TerminationHold hold;
  // A file of the work name that a writer holds is not ours to overwrite: the next name is tried.
  for (int attempt = 0;; ++attempt) {
    const std::string work_file = WorkFileName(target, attempt);
    if (work_file == target) continue;
    Result<File> file = OpenNative(work_file, path, OpenMode::kCreateNew);
    const bool made_anew = attempt == 0 && file;
    if (file.code() == DosErrorCode::kFileExists) file = TakeOverLeftover(work_file, path);
    // Also when another writer took over the file just made, before it was held.
    if (file.code() == DosErrorCode::kFileExists || file.code() == DosErrorCode::kSharingConflict) {
      continue;
    }
    if (!file) return file;
    if (old) {
      file->held_target_ = std::exchange(old->descriptor_, -1);
      file->target_owner_ = old->owner_;
    }
    file->work_file_ = work_file;
    file->target_ = target;
    file->work_slot_ = NoteWorkFile(work_file);
    file->synced_ = synced;
    // Names further on were taken while a name before them was held, and may be left over too.
    for (int later = attempt + 1; !made_anew; ++later) {
      const std::string leftover = WorkFileName(target, later);
      NativeInfo info{};
      if (leftover == target) continue;
      if (lstat(leftover.c_str(), &info) != 0) break;
      if (TakeOverLeftover(leftover, path) && unlink(leftover.c_str()) == 0) {
        NoteEntryRemoved(leftover);
      }
    }
    return file;
  }
}

/// A plain file of the work name that no writer holds was left by a program that was killed.
/// It is held, and emptied; anything else is someone else's, which kFileExists says.
Result<File> File::TakeOverLeftover(const std::string& work_file, std::string_view path) {
  NativeInfo named{};
  if (!IsPlainFile(work_file, named)) return SystemError(EEXIST, path);
  Result<File> file = OpenNative(work_file, path, OpenMode::kUpdate);
  if (!file) return SystemError(EEXIST, path);
  // Once held, it must still be the file of that name and not one removed meanwhile.
  const NativeInfo held = InfoOf(file->descriptor_);
  if (!IsPlainFile(work_file, named) || !SameFile(named, held)) return SystemError(EEXIST, path);
  if (ftruncate(file->descriptor_, 0) != 0) return SystemError(errno, path);
  return file;
}

/// A new file is made without a name, and gets one only when it is whole, so that a kill leaves no
/// trace of it and no work file. Fails where the file system cannot make such a file.
Result<File> File::OpenUnnamed(const std::string& target, std::string_view path) {
  // Where a file without a name cannot be given one, the work file is named from the start.
  static const bool can_name = access("/proc/self/fd", X_OK) == 0;
  if (!can_name) return SystemError(EOPNOTSUPP, path);
  const std::string directory = fs::path(target).parent_path().string();
  const int descriptor = open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
  if (descriptor < 0) return SystemError(errno, path);
  File file(descriptor, path);
  const NativeInfo info = InfoOf(descriptor);
  file.owner_ = {info.st_mode, info.st_uid, info.st_gid};
  file.target_ = target;
  file.unnamed_ = true;
  return file;
}

/// A file that took the name meanwhile is replaced as an old file is: the new one is then named as
/// a work file first.
Status File::LinkUnnamed() {
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
  const auto link_as = [&](const std::string& name) {
    return linkat(descriptor_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ||
           (errno != EEXIST &&
            linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0);
  };
  if (link_as(target_)) {
    NoteEntryAdded(target_);
    if (held_previous_ >= 0 && unlink(previous_.c_str()) == 0) NoteEntryRemoved(previous_);
    return {};
  }
  if (errno != EEXIST) return SystemError(errno, path_);
  const TerminationHold hold;
  for (int attempt = 0;; ++attempt) {
    const std::string work_file = WorkFileName(target_, attempt);
    if (link_as(work_file)) {
      work_file_ = work_file;
      work_slot_ = NoteWorkFile(work_file);
      NoteEntryAdded(work_file);
      return TakePlaceOfTarget();
    }
    if (errno != EEXIST) return SystemError(errno, path_);
  }
}

Status File::KeepPreviousAs(std::string_view previous) {
  if (work_file_.empty() && !unnamed_) return SystemError(EINVAL, path_);
  const Result<std::string> native = NativePath(previous);
  if (!native) return native.error();
  Result<File> older = OpenNative(*native, previous, OpenMode::kUpdate);
  if (!older && older.code() != DosErrorCode::kFileNotFound) return older.error();
  if (older) {
    const NativeInfo info = InfoOf(older->descriptor_);
    const bool is_old_file = held_target_ >= 0 && SameFile(info, InfoOf(held_target_));
    if (!S_ISREG(info.st_mode) || is_old_file) return SystemError(EACCES, previous);
    if (held_previous_ >= 0) close(held_previous_);
    held_previous_ = std::exchange(older->descriptor_, -1);
  }
  previous_ = *native;
  return {};
}

/// The old file changes places with the new one, and then takes the name of the previous copy.
/// Failing that, nothing is changed.
Status File::TakePlaceKeepingPrevious(bool old_is_there) {
  const TerminationHold hold;
  if (!old_is_there) {
    if (rename(work_file_.c_str(), target_.c_str()) != 0) return SystemError(errno, path_);
    if (held_previous_ >= 0 && unlink(previous_.c_str()) == 0) NoteEntryRemoved(previous_);
    return {};
  }
  int error = 0;
  if (renameat2(AT_FDCWD, work_file_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) {
    if (rename(work_file_.c_str(), previous_.c_str()) != 0) {
      error = errno;
      renameat2(AT_FDCWD, work_file_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE);
    }
  } else if (rename(target_.c_str(), previous_.c_str()) != 0) {
    error = errno;
  } else if (rename(work_file_.c_str(), target_.c_str()) != 0) {
    // Where files cannot change places, the name was without a file for this moment.
    error = errno;
    rename(previous_.c_str(), target_.c_str());
  }
  if (error != 0) return SystemError(error, path_);
  NoteEntryAdded(previous_);
  return {};
}

Status File::TakePlaceOfTarget() {
  // Held until the rename, so that no writer can be left with the old file. One that was not
  // there at the start may have come meanwhile.
  Result<File> old = SystemError(ENOENT, path_);
  if (held_target_ >= 0) {
    old = File(std::exchange(held_target_, -1), path_);
    old->owner_ = target_owner_;
  } else {
    old = OpenNative(target_, path_, OpenMode::kUpdate);
  }
  if (old) {
    const Owner& wanted = old->owner_;
    if (!S_ISREG(wanted.mode)) return SystemError(EACCES, path_);
    // Only root may give files away, but the group, through which the host may write, can stay.
    if (owner_.group != wanted.group) {
      std::ignore = fchown(descriptor_, static_cast<uid_t>(-1), wanted.group);
    }
    if (owner_.user != wanted.user) {
      std::ignore = fchown(descriptor_, wanted.user, static_cast<gid_t>(-1));
    }
    if ((owner_.mode & ALLPERMS) != (wanted.mode & ALLPERMS)) {
      fchmod(descriptor_, wanted.mode & ALLPERMS);
    }
    if (synced_ && fsync(descriptor_) != 0) return SystemError(errno, path_);
  } else if (old.code() != DosErrorCode::kFileNotFound) {
    return old.error();
  }
  // What cannot be made again stays held through the rename. An output that the next run makes
  // anyway is let go first, and changes places with the old file, which is then removed: renamed
  // over the old file, the new one would be written out to the disk at once.
  if (!previous_.empty()) {
    if (Status placed = TakePlaceKeepingPrevious(static_cast<bool>(old)); !placed) return placed;
  } else if (old && !synced_) {
    old = SystemError(ENOENT, path_);
    if (renameat2(AT_FDCWD, work_file_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) {
      unlink(work_file_.c_str());
    } else if (rename(work_file_.c_str(), target_.c_str()) != 0) {
      return SystemError(errno, path_);
    }
  } else if (rename(work_file_.c_str(), target_.c_str()) != 0) {
    return SystemError(errno, path_);
  }
  ForgetWorkFile(std::exchange(work_slot_, -1));
  NoteEntryRemoved(std::exchange(work_file_, {}));
  NoteEntryAdded(target_);
  return {};
}

Status File::Close() {
  Status status = unnamed_ ? LinkUnnamed() : work_file_.empty() ? Status() : TakePlaceOfTarget();
  if (status && descriptor_ >= 0 && close(std::exchange(descriptor_, -1)) != 0) {
    status = SystemError(errno, path_);
  }
  Abandon();
  return status;
}

std::int64_t File::Length() const { return InfoOf(descriptor_).st_size; }

Result<std::size_t> File::ReadUpTo(std::int64_t position, std::span<char> buffer) const {
  TheConsole().RefreshIfDue();
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t count = pread(descriptor_, buffer.data() + done, buffer.size() - done,
                                position + static_cast<std::int64_t>(done));
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return SystemError(errno, path_);
    done += std::max<ssize_t>(count, 0);
  }
  return done;
}

Status File::Write(std::int64_t position, std::string_view bytes) {
  TheConsole().RefreshIfDue();
  while (!bytes.empty()) {
    const ssize_t count = pwrite(descriptor_, bytes.data(), bytes.size(), position);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return SystemError(count == 0 ? ENOSPC : errno, path_);
    bytes.remove_prefix(count);
    position += count;
  }
  return {};
}

Status File::SetLength(std::int64_t length) {
  if (ftruncate(descriptor_, length) == 0) return {};
  return SystemError(errno, path_);
}

DateTime File::Stamp() const { return ToLocalTime(InfoOf(descriptor_).st_mtime); }

Status File::SetStamp(const DateTime& stamp) {
  const timespec moment{FromLocalTime(stamp), 0};
  if (futimens(descriptor_, std::array{moment, moment}.data()) == 0) return {};
  // Only the owner may choose a time; anyone who may write can set the present one.
  if (errno == EPERM && futimens(descriptor_, nullptr) == 0) return {};
  return SystemError(errno, path_);
}

bool IdentityOfDescriptor(int descriptor, FileIdentity& identity) {
  struct statx info {};
  if (statx(descriptor, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &info) != 0) return false;
  constexpr std::int64_t kNanoseconds = 1'000'000'000;
  identity = {makedev(info.stx_dev_major, info.stx_dev_minor), info.stx_ino,
              (info.stx_mask & STATX_BTIME) != 0
                  ? info.stx_btime.tv_sec * kNanoseconds + info.stx_btime.tv_nsec
                  : 0};
  return true;
}

FileIdentity File::Identity() const {
  FileIdentity identity;
  IdentityOfDescriptor(descriptor_, identity);
  return identity;
}

Result<File> FileOpenShared(std::string_view path, OpenMode mode) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  const bool replaces = mode == OpenMode::kReplace || mode == OpenMode::kRemake;
  return replaces ? File::OpenBeside(*native, path, mode == OpenMode::kReplace)
                  : File::OpenNative(*native, path, mode);
}

bool FileExists(std::string_view path) { return static_cast<bool>(FileSizeByName(path)); }

Result<FileIdentity> FileIdentityOf(std::string_view path) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  const int descriptor = open(native->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor < 0) return SystemError(errno, path);
  FileIdentity identity;
  const bool known = IdentityOfDescriptor(descriptor, identity);
  const int error = errno;
  close(descriptor);
  if (!known) return SystemError(error, path);
  return identity;
}

Result<std::int64_t> FileSizeByName(std::string_view path) {
  const Result<NativeInfo> info = InfoOf(path);
  if (!info) return info.error();
  if (S_ISDIR(info->st_mode)) return SystemError(ENOENT, path);
  return std::int64_t{info->st_size};
}

Status FileRespell(std::string_view path) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  const std::string_view name = path.substr(path.find_last_of("\\/") + 1);
  const std::string spelt = (fs::path(*native).parent_path() / ToUtf8(name)).string();
  // A missing name is spelt as given, and an existing one in its exact spelling wins.
  if (spelt == *native) return {};
  if (Result<std::string> unheld = PathOfUnheldFile(path); !unheld) return unheld.error();
  if (rename(native->c_str(), spelt.c_str()) != 0) return SystemError(errno, path);
  NoteEntryRemoved(*native);
  NoteEntryAdded(spelt);
  return {};
}

std::string WorkFileNameOf(std::string_view name) { return WorkFileName(std::string(name), 0); }

bool IsSameFile(std::string_view one, std::string_view other) {
  const Result<NativeInfo> first = InfoOf(one);
  const Result<NativeInfo> second = InfoOf(other);
  return first && second && SameFile(*first, *second);
}

Status FileDelete(std::string_view path) {
  const Result<std::string> native = PathOfUnheldFile(path);
  if (!native) return native.error();
  if (unlink(native->c_str()) != 0) return SystemError(errno, path);
  NoteEntryRemoved(*native);
  return {};
}

Status FileRename(std::string_view from, std::string_view to) {
  return InfoOf(to) ? SystemError(EEXIST, to) : FileRenameOver(from, to);
}

Status FileRenameOver(std::string_view from, std::string_view to) {
  const Result<std::string> source = PathOfUnheldFile(from);
  if (!source) return source.error();
  const Result<std::string> target = PathOfUnheldFile(to);
  if (!target) return target.error();
  if (rename(source->c_str(), target->c_str()) != 0) return SystemError(errno, from);
  NoteEntryRemoved(*source);
  NoteEntryAdded(*target);
  return {};
}

Status DirectoryExists(std::string_view path) {
  const std::size_t colon = path.rfind(':');
  if (colon != std::string_view::npos && (colon != 1 || !DriveIsValid(path[0]))) {
    return FileError{DosErrorCode::kInvalidDrive, std::string(path)};
  }
  const Result<NativeInfo> info = InfoOf(path);
  if (info && S_ISDIR(info->st_mode)) return {};
  if (info || info.code() == DosErrorCode::kFileNotFound) return SystemError(ENOTDIR, path);
  return info.error();
}

Status DirectoryCreate(std::string_view path) {
  if (DirectoryExists(path)) return {};
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  if (mkdir(native->c_str(), 0777) != 0) return SystemError(errno, path);
  NoteEntryAdded(*native);
  return {};
}

int FileCount(std::string_view directory) {
  int count = 0;
  ForEachFile(directory, [&count](const char* /*name*/) { ++count; });
  return count;
}

std::vector<std::string> DirNames(std::string_view directory, std::string_view pattern) {
  const std::string native_pattern = ToUtf8(pattern);
  std::vector<std::string> names;
  ForEachFile(directory, [&](const char* name) {
    if (fnmatch(native_pattern.c_str(), name, FNM_CASEFOLD) == 0) {
      names.push_back(StrUpperCase(FromUtf8(name)));
    }
  });
  std::ranges::sort(names);
  return names;
}

}  // namespace kestov
