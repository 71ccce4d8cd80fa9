/*
 * Resolves a name against a directory by asking the cheapest questions first: the exact spelling,
 * then all lower and all upper case, and last a map from upper-case names to actual ones. The maps
 * live in one process-wide table keyed by the directory's path string, and a look-up first drops a
 * map whose directory has changed since. Callers that add or remove an entry report it afterwards,
 * which keeps a map already held in step.
 */
#include "platform/directory_index.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <tuple>
#include <unordered_map>

#include "platform/code_page.h"

namespace kestov {
namespace {

// A directory this small is read in one system call, which costs no more than checking an index.
constexpr std::size_t kSmallDirectory = 128;

using Version = std::tuple<ino_t, time_t, long>;

struct Index {
  Version version;
  std::unordered_map<std::string, std::string> names;  ///< Upper case to actual spelling.
};

std::unordered_map<std::string, Index>& Indexes() {
  static std::unordered_map<std::string, Index> indexes;
  return indexes;
}

Version VersionOf(const std::string& directory) {
  struct stat info {};
  stat(directory.c_str(), &info);
  return {info.st_ino, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

bool Holds(const std::string& directory, const std::string& name) {
  struct stat info {};
  return lstat((directory + '/' + name).c_str(), &info) == 0;
}

/// Done at every look-up: noting a change of our own would hide another's that came before it.
void DropIndexIfStale(const std::string& directory) {
  const auto found = Indexes().find(directory);
  if (found != Indexes().end() && found->second.version != VersionOf(directory)) {
    Indexes().erase(found);
  }
}

std::optional<std::string> FindInIndex(const std::string& directory, const std::string& upper) {
  Index& index = Indexes()[directory];
  if (index.names.empty()) {
    // Taken before the reading, so that a change made meanwhile can still show as a newer version
    // at the next look-up.
    index.version = VersionOf(directory);
    ReadDirectory(directory, [&index](const char* name, unsigned char /*type*/) {
      // Of two names that differ only in case, emplace keeps the one that readdir gives first.
      index.names.emplace(StrUpperCase(name), name);
    });
  }
  std::optional<std::string> actual;
  if (const auto found = index.names.find(upper); found != index.names.end()) {
    actual = found->second;
  }
  // The answer is a copy by now, since erasing frees the strings it came from. With 128 names the
  // index goes, with 129 it stays.
  if (index.names.size() <= kSmallDirectory) Indexes().erase(directory);
  return actual;
}

void NoteChange(const std::string& native_path, bool added) {
  const std::size_t slash = native_path.rfind('/');
  const auto found = Indexes().find(native_path.substr(0, slash));
  if (found == Indexes().end()) return;
  auto& [directory, index] = *found;
  const std::string name = native_path.substr(slash + 1);
  if (added) {
    index.names[StrUpperCase(name)] = name;
  } else {
    index.names.erase(StrUpperCase(name));
  }
  // Our own change moved the directory's time; without the new version the next look-up would
  // throw the index away.
  index.version = VersionOf(directory);
}

}  // namespace

bool ReadDirectory(const std::string& directory,
                   const std::function<void(const char*, unsigned char)>& visit) {
  const std::unique_ptr<DIR, int (*)(DIR*)> stream(opendir(directory.c_str()), closedir);
  if (!stream) return false;
  while (const dirent* entry = readdir(stream.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") visit(entry->d_name, entry->d_type);
  }
  return true;
}

std::optional<std::string> FindEntry(const std::string& directory, const std::string& name) {
  DropIndexIfStale(directory);
  if (Holds(directory, name)) return name;
  const std::string upper = StrUpperCase(name);
  // Where the directory's index is at hand, it answers at once, also for a name that is missing.
  if (!Indexes().contains(directory)) {
    // For Users.Dat this asks for users.dat and USERS.DAT, at most two calls before a whole
    // directory is read.
    for (const std::string& spelling : {StrLowerCase(name), upper}) {
      if (spelling != name && Holds(directory, spelling)) return spelling;
    }
  }
  return FindInIndex(directory, upper);
}

void NoteEntryAdded(const std::string& native_path) { NoteChange(native_path, true); }
void NoteEntryRemoved(const std::string& native_path) { NoteChange(native_path, false); }

}  // namespace kestov
