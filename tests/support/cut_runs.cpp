/*
 * Starts a program that may be cut off by a kill or by a limit on file size, and judges the files
 * left on the drive. RunCut() does the running. MixedFiles() and OutOfStep() then compare the
 * files found with two snapshots, before and after, and nearly every verdict rests on SideOf(),
 * which tells whose version a file or record is. The first looks at files one by one, the second
 * at files that must change together. Differences() compares with a single wanted state instead.
 * Faults come back as sentences, and an empty list means that none were seen.
 */
#include "support/cut_runs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <thread>

#include "primitives/text.h"
#include "support/board_test.h"
#include "support/bytes.h"

namespace kestov {
namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;
using std::chrono::steady_clock;

// The deadline of a run without a kill time of its own. A program still going then is killed and
// reported as killed.
constexpr auto kHung = std::chrono::seconds(100);

/// The files written a record at a time, by name, with the size of their records.
constexpr std::pair<std::string_view, int> kRecordFiles[] = {
    {"USERS.BBS", 128},    {"USERSEXT.BBS", 320}, {"MESSAGES.HRB", 272}, {"MESSAGES.IDX", 63},
    {"MSGCOUNT.BBS", 2},   {"MSGEXPRT.BBS", 1},   {"MSGREPLY.BBS", 1},   {"FILES.HRB", 128},
    {"FILEPATH.HRB", 256}, {"FLCOUNT.BBS", 2},    {"MAINTDN.BBS", 23},   {"KESTOV.HST", 156},
    {"HRBHIST.IDX", 7},    {"MSGBASE.HST", 908},  {"HRBDOOR.DAT", 50},   {"KSTVFILE.CFG", 61},
    {"HRBPOST.CTL", 160},  {"UPLDLIST.DAT", 57},
};

std::string NameOf(const std::string& path) { return fs::path(path).filename().string(); }

bool IsLog(const std::string& path) {
  return EqualNoCase(fs::path(path).extension().string(), ".LOG");
}

// Differences() passes over logs, whereas MixedFiles() does judge them, through IsGrownLog().
bool IsCompared(const std::string& path) { return !IsLog(path) && NameOf(path) != "KESTOV.NOW"; }

// Gives 0 for a file without known records, which JudgeFile() then judges as a whole. The name is
// matched in upper case, so "flh101.bbs" has records of 128 bytes.
int RecordSize(const std::string& path) {
  const std::string name = StrUpperCase(NameOf(path));
  for (const auto& [file, size] : kRecordFiles) {
    if (name == file) return size;
  }
  if (name.starts_with("FLH") && name.ends_with(".BBS")) return 128;
  return 0;
}

using Content = std::optional<std::string>;

// No value means that there is no such file, which is not the same as an empty string for an empty
// file. The comparisons below rely on that difference.
Content Find(const Files& files, const std::string& path) {
  const auto found = files.find(path);
  return found == files.end() ? Content() : found->second;
}

/// Which run a file or a record comes from. kSame: both runs left it so.
enum class Side { kOld, kNew, kSame, kNeither };

// Absence is a version like any other: a file that only the new run creates is kOld while it is
// missing. With old "A" and new "B", a found "B" is kNew and a found "C" is kNeither.
Side SideOf(const Content& found, const Content& old, const Content& changed) {
  if (found == old) return found == changed ? Side::kSame : Side::kOld;
  return found == changed ? Side::kNew : Side::kNeither;
}

// An unchanged side fits both runs, and kNeither is a fault that MixedFiles() reports itself, so
// neither of them opposes anything.
bool Opposed(Side one, Side other) {
  return (one == Side::kOld && other == Side::kNew) || (one == Side::kNew && other == Side::kOld);
}

const char* SideName(Side side) {
  switch (side) {
    case Side::kOld: return "old";
    case Side::kNew: return "new";
    case Side::kSame: return "unchanged";
    case Side::kNeither: return "neither old nor new";
  }
  return "";
}

Content RecordOf(const Content& file, int size, int index) {
  // The index counts from 0, and a record that is not there in full has no content. In a file of
  // 300 bytes with records of 128, index 2 would need 384 bytes and gives nothing.
  if (!file || static_cast<std::size_t>(index + 1) * size > file->size()) return {};
  return file->substr(static_cast<std::size_t>(index) * size, size);
}

int RecordCount(const Content& file, int size) {
  // The division drops a torn record at the end; JudgeFile() reports that one separately.
  return file ? static_cast<int>(file->size() / size) : 0;
}

/// The three versions of one file.
struct Versions {
  Content before, after, found;

  // A record past the end of a version counts as absent there. If the new run adds a third record,
  // its absence is the old side.
  Side RecordSide(int size, int index) const {
    return SideOf(RecordOf(found, size, index), RecordOf(before, size, index),
                  RecordOf(after, size, index));
  }
};

Versions VersionsOf(const Files& before, const Files& after, const Files& found,
                    const std::string& path) {
  return {Find(before, path), Find(after, path), Find(found, path)};
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    // Each line keeps its line feed, and a last line without one runs to the end: "a\nb" gives
    // "a\n" and "b". The result is empty for an empty text.
    const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

/// A log is added to, also by a run that fails, and trimmed by whole lines from its start.
bool IsGrownLog(const Versions& log) {
  const std::string old = log.before.value_or("");
  const std::string found = log.found.value_or("");
  // Covers a log that was left alone or only added to. With no log before, or an empty one,
  // whatever is found passes.
  if (found.starts_with(old)) return true;
  const std::vector<std::string> lines = LinesOf(found);
  const auto has_first = [&](const std::string& text) {
    return std::ranges::count(LinesOf(text), lines.front()) > 0;
  };
  // After a trim, the first line left must be a whole line of the old or the new log. From
  // "a\nb\n" a log that now starts with "b\n" passes, while one cut in the middle of a longer line
  // matches nothing.
  return has_first(old) || has_first(log.after.value_or(""));
}

/// The index entries of each area, in order.
std::map<int, std::vector<std::string>> IndexEntries(const Content& index) {
  std::map<int, std::vector<std::string>> entries;
  for (int i = 0; i < RecordCount(index, 63); ++i) {
    const std::string entry = *RecordOf(index, 63, i);
    // The area number is the word at the start of the entry. Entries keep their order within an
    // area, but how the areas are interleaved is lost, which is what JudgeIndex() wants.
    entries[WordAt(entry, 0)].push_back(entry);
  }
  return entries;
}

/// The host keeps the index in an order of its own, so an entry has no place to be judged by: each
/// area's entries are old or new together.
void JudgeIndex(const std::string& path, const Versions& index, std::vector<std::string>& faults) {
  auto old_entries = IndexEntries(index.before);
  auto new_entries = IndexEntries(index.after);
  auto found_entries = IndexEntries(index.found);
  std::set<int> areas;
  // Areas are gathered from all three versions, so one that lost all its entries or appeared from
  // nowhere is still judged. The lookups below give an empty list for an area that a version
  // lacks.
  for (const auto* entries : {&old_entries, &new_entries, &found_entries}) {
    for (const auto& [area, records] : *entries) areas.insert(area);
  }
  for (const int area : areas) {
    if (found_entries[area] != old_entries[area] && found_entries[area] != new_entries[area]) {
      faults.push_back(Concat(path, " entries of area ", area, " are neither old nor new"));
    }
  }
}

void JudgeFile(const std::string& path, const Versions& file, std::vector<std::string>& faults) {
  if (IsLog(path)) {
    if (!IsGrownLog(file)) faults.push_back(Concat(path, " is cut or mixed"));
    return;
  }
  const int size = RecordSize(path);
  // A missing file is judged here too, even one with records: it is a fault only if both snapshots
  // have it.
  if (size == 0 || !file.found) {
    if (SideOf(file.found, file.before, file.after) == Side::kNeither) {
      faults.push_back(Concat(path, file.found ? " is neither old nor new" : " is missing"));
    }
    return;
  }
  // The whole records are still judged after this. A file of 300 bytes with records of 128 is
  // reported for its last 44 bytes, and records 1 and 2 are then compared as usual.
  if (file.found->size() % size != 0) {
    faults.push_back(Concat(path, " ends in a torn record (", file.found->size(), " bytes, old ",
                            file.before.value_or("").size(), ", new ",
                            file.after.value_or("").size(), ")"));
  }
  if (EqualNoCase(NameOf(path), "MESSAGES.IDX")) return JudgeIndex(path, file, faults);
  // The largest of the three counts is used, so that records lost from the end and records too
  // many both come up.
  const int count = std::max({RecordCount(file.before, size), RecordCount(file.after, size),
                              RecordCount(file.found, size)});
  for (int index = 0; index < count; ++index) {
    // Old and new records side by side are accepted, because a run may be cut between two records.
    // Whether they fit the records of another file is for OutOfStep() to say.
    if (file.RecordSide(size, index) == Side::kNeither) {
      const bool missing = index >= RecordCount(file.found, size);
      faults.push_back(
          Concat(path, " record ", index + 1, missing ? " is missing" : " is neither old nor new"));
    }
  }
}

/// Record n of one file and record n of the other belong together.
void JudgeRecordPair(const std::string& path, const std::string& other_path, const Versions& one,
                     const Versions& other, std::vector<std::string>& faults) {
  const int size = RecordSize(path);
  const int other_size = RecordSize(other_path);
  // A record that only one of the found files holds is compared with its absence in the other. If
  // record 3 is new here and still missing there, as it was before, the pair is at fault.
  const int count = std::max(RecordCount(one.found, size), RecordCount(other.found, other_size));
  for (int index = 0; index < count; ++index) {
    const Side side = one.RecordSide(size, index);
    const Side other_side = other.RecordSide(other_size, index);
    if (Opposed(side, other_side)) {
      faults.push_back(Concat(path, " record ", index + 1, " is ", SideName(side), " but ",
                              other_path, "'s is ", SideName(other_side)));
    }
  }
}

void JudgeAreaIndex(const std::string& areas_path, const std::string& index_path,
                    const Versions& areas, const Versions& index,
                    std::vector<std::string>& faults) {
  // If the run changes neither file, there is no old and new state that could be out of step.
  if (areas.before == areas.after && index.before == index.after) return;
  auto old_entries = IndexEntries(index.before);
  auto new_entries = IndexEntries(index.after);
  auto found_entries = IndexEntries(index.found);
  for (int number = 1; number <= RecordCount(areas.found, 272); ++number) {
    // Areas count from 1 and records from 0, so area 1 is record 0, while the index is looked up
    // by the area number itself.
    const Side side = areas.RecordSide(272, number - 1);
    const bool old = found_entries[number] == old_entries[number];
    const bool changed = found_entries[number] == new_entries[number];
    // The entries must come from the same run as the area's record. An unchanged record fits
    // either run, and a record that is neither passes here because MixedFiles() names it.
    const bool in_step = side == Side::kOld    ? old
                         : side == Side::kNew  ? changed
                         : side == Side::kSame ? old || changed
                                               : true;
    if (!in_step) {
      faults.push_back(Concat(areas_path, " record ", number, " is ", SideName(side), " but its ",
                              index_path, " entries are ",
                              old       ? "old"
                              : changed ? "new"
                                        : "neither old nor new"));
    }
  }
}

std::string Sibling(const std::string& path, std::string_view name) {
  return (fs::path(path).parent_path() / name).string();
}

/// The paths that either snapshot has.
std::set<std::string> KnownPaths(const Files& before, const Files& after) {
  std::set<std::string> paths;
  for (const Files* files : {&before, &after}) {
    for (const auto& [path, content] : *files) paths.insert(path);
  }
  return paths;
}

/// The path of a file of this name in the same directory, whatever the case of its letters.
std::optional<std::string> FindSibling(const Files& before, const Files& after,
                                       const std::string& path, const std::string& name) {
  const fs::path directory = fs::path(path).parent_path();
  for (const Files* files : {&before, &after}) {
    // The map is sorted, so paths that begin with the directory's name follow one another from
    // this point. That start also matches a longer name, as "HRB/TEXT" does "HRB/TEXT2/A.ASC",
    // hence the comparison of the parents below.
    for (auto other = files->lower_bound(directory.string());
         other != files->end() && other->first.starts_with(directory.string()); ++other) {
      if (fs::path(other->first).parent_path() == directory &&
          EqualNoCase(NameOf(other->first), name)) {
        return other->first;
      }
    }
  }
  return {};
}

/// Many records at fault alike are named by the first few and counted.
std::vector<std::string> Shortened(const std::vector<std::string>& faults) {
  constexpr int kNamed = 3;
  std::map<std::string, int> alike;
  std::vector<std::string> shortened;
  for (const std::string& fault : faults) {
    std::string kind;
    // Each run of digits becomes one "#", so "record 7 is missing" and "record 12 is missing" are
    // of one kind. Digits in paths are folded as well.
    for (const char c : fault) {
      if (!std::isdigit(static_cast<unsigned char>(c))) {
        kind += c;
      } else if (!kind.ends_with('#')) {
        kind += '#';
      }
    }
    // Of five faults alike the first three stay in their place, and a line at the end gives the
    // count of five.
    if (++alike[kind] <= kNamed) shortened.push_back(fault);
  }
  for (const auto& [kind, count] : alike) {
    if (count > kNamed) shortened.push_back(Concat("(", count, " in all: ", kind, ")"));
  }
  return shortened;
}

}  // namespace

CutRun RunCut(const std::string& command, const Cut& cut) {
  // A pipe, which no limit on the size of files cuts short.
  int output[2];
  if (pipe(output) != 0) return {127, "no pipe", {}, false};
  // With exec the shell gives way to the program, so the process that gets the kill below is the
  // program and not a shell waiting for it.
  const std::string script = Concat("exec ", ProgramEnvironment(), ' ', command);
  // The clock starts before the fork, so the time to the kill includes starting the shell.
  const auto start = steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    close(output[0]);
    close(output[1]);
    if (cut.file_size_limit) {
      // The soft and the hard limit are both set, and in the child alone, so the test's own writes
      // are not affected.
      const rlimit limit{static_cast<rlim_t>(*cut.file_size_limit),
                         static_cast<rlim_t>(*cut.file_size_limit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
    // Reached only if the shell could not be started. _exit() leaves out the exit handlers and the
    // buffered output that the child copied from the test.
    _exit(127);
  }
  close(output[1]);
  // A read must come back at once when nothing is there, or the loop below would miss its
  // deadline.
  fcntl(output[0], F_SETFL, O_NONBLOCK);
  std::string text;
  const auto take_output = [&] {
    char buffer[4096];
    for (ssize_t got = read(output[0], buffer, sizeof buffer); got > 0;
         got = read(output[0], buffer, sizeof buffer)) {
      text.append(buffer, got);
    }
  };
  const auto deadline = start + cut.kill_after.value_or(kHung);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (steady_clock::now() >= deadline) {
      // If the program has just ended by itself, it is still waiting to be reaped, so the kill
      // changes nothing and the status tells how it really ended.
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    // The pipe is emptied on every turn, since a program that fills it would stop in its write
    // until the deadline.
    take_output();
    std::this_thread::sleep_for(std::min<steady_clock::duration>(deadline - steady_clock::now(),
                                                                 std::chrono::microseconds(200)));
  }
  const auto took = std::chrono::duration_cast<microseconds>(steady_clock::now() - start);
  // Picks up what was written between the last turn of the loop and the end of the program.
  take_output();
  close(output[0]);
  // A program that had ended just before the kill came is not counted as killed.
  const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text, took, killed};
}

std::vector<std::string> MixedFiles(const Files& before, const Files& after, const Files& found) {
  std::vector<std::string> faults;
  for (const std::string& path : KnownPaths(before, after)) {
    // Only paths from the two snapshots are visited, so a file that neither has goes unreported
    // here.
    if (NameOf(path) != "KESTOV.NOW")
      JudgeFile(path, VersionsOf(before, after, found, path), faults);
  }
  return Shortened(faults);
}

std::vector<std::string> OutOfStep(const Files& before, const Files& after, const Files& found) {
  std::vector<std::string> faults;
  for (const std::string& path : KnownPaths(before, after)) {
    const Versions file = VersionsOf(before, after, found, path);
    const std::string name = StrUpperCase(NameOf(path));
    if (name == "USERS.BBS") {
      const std::string other = Sibling(path, "USERSEXT.BBS");
      JudgeRecordPair(path, other, file, VersionsOf(before, after, found, other), faults);
    } else if (name == "MESSAGES.HRB") {
      const std::string index = Sibling(path, "MESSAGES.IDX");
      JudgeAreaIndex(path, index, file, VersionsOf(before, after, found, index), faults);
    } else if (name.ends_with(".ANS")) {
      // The name is already in upper case: "menu.ans" is looked up as "MENU.ASC", and
      // FindSibling() gives back the path as the drive spells it. Without such a text the side is
      // kSame, which opposes nothing.
      const std::string text_name = name.substr(0, name.size() - 4) + ".ASC";
      const auto text = FindSibling(before, after, path, text_name);
      const Side side = SideOf(file.found, file.before, file.after);
      const Side text_side =
          text ? SideOf(Find(found, *text), Find(before, *text), Find(after, *text)) : Side::kSame;
      if (Opposed(side, text_side)) {
        faults.push_back(
            Concat(path, " is ", SideName(side), " but ", *text, " is ", SideName(text_side)));
      }
    }
  }
  return Shortened(faults);
}

std::vector<std::string> Differences(const Files& wanted, const Files& found) {
  std::vector<std::string> differences;
  for (const auto& [path, content] : wanted) {
    if (!IsCompared(path)) continue;
    const Content other = Find(found, path);
    if (!other) {
      differences.push_back(Concat(path, " is missing"));
    } else if (*other != content) {
      // The contents differ, so there is at least one offset to name. Offsets count from 0 and
      // records from 1: offset 300 with records of 128 bytes is in record 3.
      const std::vector<int> offsets = ChangedOffsets(content, *other);
      const int size = RecordSize(path);
      differences.push_back(
          Concat(path, " differs (", content.size(), " bytes wanted, ", other->size(),
                 " found; first at offset ", offsets.front(),
                 size > 0 ? Concat(", record ", offsets.front() / size + 1) : std::string(), ")"));
    }
  }
  // The loop above sees only wanted paths, so files that should not be there need a pass of their
  // own.
  for (const auto& [path, content] : found) {
    if (IsCompared(path) && !wanted.contains(path)) {
      differences.push_back(Concat(path, " was left behind"));
    }
  }
  return differences;
}

}  // namespace kestov
