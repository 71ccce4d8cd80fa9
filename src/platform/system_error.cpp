/*
 * Folds the many errno values into fewer DOS codes and pairs the code with a copy of the path;
 * causes that share a code, such as EACCES and ENOTEMPTY, can no longer be told apart.
 */
#include "platform/system_error.h"

#include <cerrno>

namespace kestov {
namespace {

DosErrorCode DosErrorMap(int error_number) {
  using enum DosErrorCode;
  switch (error_number) {
    // ENOENT also comes when a directory along the path is missing, so that gives kFileNotFound
    // too, not kPathNotFound.
    case ENOENT: return kFileNotFound;
    case ENOTDIR:
    case ELOOP: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENOEXEC:
    case ENOTEMPTY: return kAccessDenied;
    case EEXIST: return kFileExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case EROFS: return kWriteProtected;
    case EMFILE:
    case ENFILE: return kTooManyHandles;
    case EBADF: return kBadFileNumber;
    case ENAMETOOLONG: return kBadFileName;
    case EXDEV: return kRenameAcrossDisks;
    case EIO: return kDeviceIoError;
    case ENXIO:
    case ENODEV: return kDeviceUnavailable;
    case ENOMEDIUM:
    case ESTALE: return kDriveNotReady;
    case ENOMEM: return kOutOfMemory;
    case EINVAL: return kInvalidParameter;
    case ENOLCK: return kLockingConflict;
    case EBUSY:
    case ETXTBSY: return kSharingConflict;
    // Zero ends here too: no value stands for success.
    default: return kUndefined;
  }
}

}  // namespace

FileError SystemError(int error_number, std::string_view path) {
  return {DosErrorMap(error_number), std::string(path)};
}

}  // namespace kestov
