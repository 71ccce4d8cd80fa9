// DOS drives and paths on native directories. KESTOV_DRIVE_C=/srv/bbs makes that directory C:\ .
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace kestov {

inline constexpr std::string_view kDriveVariablePrefix = "KESTOV_DRIVE_";

/// Takes the drives and the current directory from the environment anew.
void MountDrives();

bool DriveIsValid(char letter);

/// The letter of the drive that a DOS path lies on: the one it names, or else the current one.
char DriveOf(std::string_view path);

/// The native directory that is the drive's root. Nothing for a drive that is not valid.
std::optional<std::string> DriveRoot(char letter);

/// True when no drive was set, so that C:\ is the directory in which the program started.
bool DrivesFromStartDirectory();

/// The drive variables that the program was started with, "KESTOV_DRIVE_C=/srv/bbs", in the order
/// of their letters and in UTF-8: not those that it set itself so that its children see its drives.
const std::vector<std::string>& GivenDriveStrings();

/// The current drive and directory in upper case, ending in a backslash.
std::string DirCurrent();

struct DriveSpace {
  std::uint64_t total_bytes = 0;
  std::uint64_t free_bytes = 0;
};

/// All zero for a drive that is not valid.
DriveSpace DriveSpaceInfo(char letter);

/// Where a DOS path lies. Every directory on the way must exist; the last name need not.
Result<std::string> NativePath(std::string_view path);

/// The upper-case DOS path of a native one that lies in a drive.
std::optional<std::string> DosPath(const std::string& native_path);

}  // namespace kestov
