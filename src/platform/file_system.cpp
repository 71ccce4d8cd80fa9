#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <tuple>

#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/directory_index.h"
#include "platform/drives.h"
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
    case OpenMode::kAppend: return kAlways | O_WRONLY | O_CREAT | O_APPEND;
    default: return kAlways | O_RDWR | O_CREAT;
  }
}

/// False when another handle denies writing. A file system without locks denies nothing.
bool DenyWriting(int descriptor) {
  struct flock whole_file {};
  whole_file.l_type = F_WRLCK;
  whole_file.l_whence = SEEK_SET;
  return fcntl(descriptor, F_OFD_SETLK, &whole_file) == 0 || (errno != EAGAIN && errno != EACCES);
}

NativeInfo InfoOf(int descriptor) {
  NativeInfo info{};
  fstat(descriptor, &info);
  return info;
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
  return *this;
}

File::~File() { Abandon(); }

void File::Abandon() {
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  if (work_file_.empty()) return;
  unlink(work_file_.c_str());
  NoteEntryRemoved(std::exchange(work_file_, {}));
}

Result<File> File::OpenNative(const std::string& native, std::string_view path, OpenMode mode) {
  const int flags = OpenFlags(mode);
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
  const bool denies_writing = (flags & O_RDWR) != 0 && !S_ISCHR(InfoOf(descriptor).st_mode);
  if (denies_writing && !DenyWriting(descriptor)) return SystemError(EBUSY, path);
  const NativeInfo info = InfoOf(descriptor);
  if (S_ISDIR(info.st_mode)) return SystemError(EISDIR, path);
  // Emptied only now: a file that another writer holds must stay as it is.
  if (mode == OpenMode::kCreate && info.st_size > 0 && ftruncate(descriptor, 0) != 0) {
    return SystemError(errno, path);
  }
  return file;
}

Result<File> File::OpenBeside(const std::string& native, std::string_view path) {
  if (const Result<File> old = OpenNative(native, path, OpenMode::kUpdate);
      !old && old.code() != DosErrorCode::kFileNotFound) {
    return old.error();
  }
  // Through a symbolic link it is the file that is replaced, not the link.
  std::error_code not_there;
  fs::path target = fs::canonical(native, not_there);
  if (not_there) target = native;

  // A file that happens to bear the work name is not ours to overwrite.
  for (int attempt = 0;; ++attempt) {
    const std::string extension = attempt == 0 ? ".$$$" : ".$" + std::to_string(attempt);
    const std::string work_file = fs::path(target).replace_extension(extension);
    if (work_file == target) continue;
    Result<File> file = OpenNative(work_file, path, OpenMode::kCreateNew);
    if (file.code() == DosErrorCode::kFileExists) continue;
    if (file) {
      file->work_file_ = work_file;
      file->target_ = target;
    }
    return file;
  }
}

Status File::TakePlaceOfTarget() {
  // Held until the rename is done, so that no writer can be left with the old file.
  const Result<File> old = OpenNative(target_, path_, OpenMode::kUpdate);
  if (old) {
    const NativeInfo info = InfoOf(old->descriptor_);
    if (!S_ISREG(info.st_mode)) return SystemError(EACCES, path_);
    // Only root may give files away, but the group, through which the host may write, can stay.
    std::ignore = fchown(descriptor_, static_cast<uid_t>(-1), info.st_gid);
    std::ignore = fchown(descriptor_, info.st_uid, static_cast<gid_t>(-1));
    fchmod(descriptor_, info.st_mode & ALLPERMS);
    if (fsync(descriptor_) != 0) return SystemError(errno, path_);
  } else if (old.code() != DosErrorCode::kFileNotFound) {
    return old.error();
  }
  if (rename(work_file_.c_str(), target_.c_str()) != 0) return SystemError(errno, path_);
  NoteEntryRemoved(std::exchange(work_file_, {}));
  NoteEntryAdded(target_);
  return {};
}

Status File::Close() {
  Status status = work_file_.empty() ? Status() : TakePlaceOfTarget();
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

Result<File> FileOpenShared(std::string_view path, OpenMode mode) {
  const Result<std::string> native = NativePath(path);
  if (!native) return native.error();
  return mode == OpenMode::kReplace ? File::OpenBeside(*native, path)
                                    : File::OpenNative(*native, path, mode);
}

bool FileExists(std::string_view path) { return static_cast<bool>(FileSizeByName(path)); }

Result<std::int64_t> FileSizeByName(std::string_view path) {
  const Result<NativeInfo> info = InfoOf(path);
  if (!info) return info.error();
  if (S_ISDIR(info->st_mode)) return SystemError(ENOENT, path);
  return std::int64_t{info->st_size};
}

bool IsSameFile(std::string_view one, std::string_view other) {
  const Result<NativeInfo> first = InfoOf(one);
  const Result<NativeInfo> second = InfoOf(other);
  return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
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
