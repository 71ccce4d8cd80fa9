/*
 * Translates between DOS paths and native ones through a single table of drive roots, filled from
 * the environment at first use and again whenever mounting is asked for. Both directions meet in a
 * drive letter plus a list of names: a DOS path is resolved against the current directory into
 * that form and then looked up on disk name by name, while a native path is matched against the
 * roots and spelt out. Filling the table also writes the roots back to the environment.
 */
#include "platform/drives.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/code_page.h"
#include "platform/directory_index.h"

namespace kestov {
namespace {

namespace fs = std::filesystem;

// Counts the path as the caller gave it, before the current directory is added: 64 characters
// pass, 65 make a bad file name.
constexpr std::size_t kLongestPath = 64;

/// A drive and the names, in UTF-8, that lead from its root.
struct Location {
  char drive = 'C';
  std::vector<std::string> names;
};

struct Drives {
  std::map<char, fs::path> roots;
  Location current;
  bool from_start_directory = false;
  /// "KESTOV_DRIVE_C=/srv/bbs", as the environment held them before any was set for the children.
  std::vector<std::string> given;
};

/// Where drives are nested, the innermost one holds the path.
std::optional<Location> Locate(const Drives& drives, const fs::path& native) {
  std::optional<Location> best;
  for (const auto& [letter, root] : drives.roots) {
    // Compares whole path components, so a root /srv/bbs does not hold /srv/bbs2.
    const auto [in_root, in_path] = std::ranges::mismatch(root, native);
    if (in_root != root.end()) continue;
    Location location{letter, {in_path, native.end()}};
    // The fewest names left over means the deepest root: with A at /srv and C at /srv/bbs,
    // /srv/bbs/data leaves two names for A and one for C, so C wins.
    if (!best || location.names.size() < best->names.size()) best = std::move(location);
  }
  return best;
}

Drives ReadDrives() {
  const auto variable = [](char letter) { return std::string(kDriveVariablePrefix) + letter; };
  std::error_code error;
  const fs::path start = fs::current_path(error);

  Drives drives;
  bool any_set = false;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char* value = std::getenv(variable(letter).c_str());
    if (value == nullptr || *value == '\0') continue;
    // Set even when the directory turns out not to exist, so a wrong value leaves that drive out
    // instead of turning the start directory into C.
    any_set = true;
    drives.given.push_back(variable(letter) + '=' + value);
    const fs::path root = fs::canonical(value, error);
    if (!error && fs::is_directory(root, error)) drives.roots[letter] = root;
  }
  if (!any_set && !start.empty()) {
    drives.roots['C'] = start;
    drives.from_start_directory = true;
  }

  // A child must see the same drives wherever it is started.
  for (const auto& [letter, root] : drives.roots) setenv(variable(letter).c_str(), root.c_str(), 1);

  const char first = drives.roots.empty() ? 'C' : drives.roots.begin()->first;
  drives.current = Locate(drives, start).value_or(Location{first, {}});
  return drives;
}

Drives& Mounted() {
  static Drives drives = ReadDrives();
  return drives;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsForbiddenInPath(char c) {
  // Without the cast, code page characters above 127 would be negative where char is signed, and
  // would count as control characters.
  return static_cast<unsigned char>(c) < ' ' || c == '*' || c == '?';
}

Location Parse(std::string_view path) {
  Location location = Mounted().current;
  if (path.size() >= 2 && path[1] == ':') {
    // Naming another drive starts at its root, but naming the current one keeps the current
    // directory: from C:\BBS, C:X is C:\BBS\X and D:X is D:\X.
    if (UpperCase(path[0]) != location.drive) location = {UpperCase(path[0]), {}};
    path.remove_prefix(2);
  }
  if (!path.empty() && IsSeparator(path.front())) location.names.clear();

  while (!path.empty()) {
    const std::string_view name(path.begin(), std::ranges::find_if(path, IsSeparator));
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    if (name == "..") {
      // At the root there is no name left to drop, and .. has no effect.
      if (!location.names.empty()) location.names.pop_back();
    } else if (!name.empty() && name != ".") {
      location.names.push_back(ToUtf8(name));
    }
  }
  return location;
}

std::string Spell(const Location& location) {
  // The braces make a string of two characters; with parentheses the letter would be a repeat
  // count.
  std::string path{location.drive, ':'};
  for (const std::string& name : location.names) path += '\\' + StrUpperCase(FromUtf8(name));
  return path;
}

}  // namespace

void MountDrives() { Mounted() = ReadDrives(); }

bool DriveIsValid(char letter) { return Mounted().roots.contains(UpperCase(letter)); }

char DriveOf(std::string_view path) { return Parse(path).drive; }

std::optional<std::string> DriveRoot(char letter) {
  const auto root = Mounted().roots.find(UpperCase(letter));
  if (root == Mounted().roots.end()) return std::nullopt;
  return root->second.string();
}

bool DrivesFromStartDirectory() { return Mounted().from_start_directory; }

const std::vector<std::string>& GivenDriveStrings() { return Mounted().given; }

std::string DirCurrent() { return Spell(Mounted().current) + '\\'; }

DriveSpace DriveSpaceInfo(char letter) {
  const auto root = Mounted().roots.find(UpperCase(letter));
  struct statvfs info {};
  if (root == Mounted().roots.end() || statvfs(root->second.c_str(), &info) != 0) return {};
  // f_bavail leaves out the blocks reserved for root, so this is what an ordinary user can still
  // fill.
  return {std::uint64_t{info.f_blocks} * info.f_frsize,
          std::uint64_t{info.f_bavail} * info.f_frsize};
}

Result<std::string> NativePath(std::string_view path) {
  const auto fail = [path](DosErrorCode code) { return FileError{code, std::string(path)}; };
  if (path.empty() || path.size() > kLongestPath || std::ranges::any_of(path, IsForbiddenInPath)) {
    return fail(DosErrorCode::kBadFileName);
  }
  const Location location = Parse(path);
  const auto root = Mounted().roots.find(location.drive);
  if (root == Mounted().roots.end()) return fail(DosErrorCode::kInvalidDrive);

  std::string native = root->second;
  for (const std::string& name : location.names) {
    const std::optional<std::string> actual = FindEntry(native, name);
    // Comparing addresses tells the last name from an equal one earlier in the path, as in
    // DATA\DATA.
    if (!actual && &name != &location.names.back()) return fail(DosErrorCode::kPathNotFound);
    native += '/' + actual.value_or(name);
  }
  return native;
}

std::optional<std::string> DosPath(const std::string& native_path) {
  const std::optional<Location> location = Locate(Mounted(), native_path);
  if (!location) return std::nullopt;
  return Spell(*location);
}

}  // namespace kestov
