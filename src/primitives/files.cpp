/*
 * Turns DOS error codes into texts, checks and splits file names, and reads, writes, copies and
 * deletes whole files through File. Each operation hands the first failure it meets up to its
 * caller as a Status or Result. Opening for writing and deleting go through Patiently, which
 * repeats an attempt on a sharing conflict until SharingWait::Pause answers false, while sources
 * are opened for reading just once. Content written under kReplace takes the old file's place only
 * on Close(), so the failure paths return without calling it. The length of the wait is one
 * variable shared by the whole program.
 */
#include "primitives/files.h"

#include <algorithm>
#include <random>

#include "platform/console.h"
#include "primitives/text.h"

namespace kestov {
namespace {

constexpr std::pair<int, std::string_view> kErrorTextTable[] = {
    {7, "Out of memory"},          {14, "Out of string space"},
    {25, "Device fault"},          {27, "Out of paper"},
    {52, "Bad file number"},       {53, "File not found"},
    {57, "Device I/O error"},      {58, "File already exists"},
    {61, "Disk is full"},          {62, "Input past end"},
    {64, "Bad filename"},          {67, "Directory is full"},
    {68, "Device unavailable"},    {70, "Write protect violation"},
    {71, "Drive not ready"},       {72, "Disk media error"},
    {73, "Network not installed"}, {74, "Rename across disks"},
    {75, "Access denied"},         {76, "Path not found"},
    {77, "Invalid drive spec"},    {78, "Too many handles"},
    {79, "Bad FAT image"},         {80, "Invalid time data"},
    {81, "Invalid date data"},     {82, "Invalid parameter"},
    {83, "Buffer too small"},      {84, "Current directory renamed"},
    {85, "Locking conflict"},      {86, "Sharing conflict"},
    {87, "Read-only conflict"},    {100, "Insufficient number of elements"},
};

// The colon counts as a separator, so "C:A.TXT" splits into "C:" and "A.TXT".
constexpr std::string_view kSeparators = "\\/:";
constexpr auto kNowhere = std::string_view::npos;

// Read afresh at each Pause, so a new length also holds for a wait already under way.
std::chrono::milliseconds sharing_wait = std::chrono::seconds(5);

// Copies in pieces of 256 KB and takes a piece that comes back short as the end. A source of 600
// KB goes over as 256, 256 and 88; one of exactly 256 KB needs a second, empty pass to find its
// end.
Status CopyContent(const File& source, File& target) {
  std::string buffer(std::size_t{256} * 1024, '\0');
  for (std::int64_t position = 0;; position += std::ssize(buffer)) {
    const Result<std::size_t> count = source.ReadUpTo(position, buffer);
    if (!count) return count.error();
    Status written = target.Write(position, {buffer.data(), *count});
    if (!written || *count < buffer.size()) return written;
  }
}

}  // namespace

std::string_view DosErrorText(DosErrorCode code) {
  for (const auto& [number, text] : kErrorTextTable) {
    if (number == static_cast<int>(code)) return text;
  }
  return "Undefined error";
}

// Walks the name once, remembering the previous character and whether the current part already has
// a dot. "C:\DATA\A.TXT" passes; "A.B.C" fails at its second dot and ".TXT" at its first. The
// limit of 64 counts the drive too.
bool FileNameValid(std::string_view name) {
  if (name.size() > 64) return false;
  if (name.size() >= 2 && name[1] == ':') {
    if (UpperCase(name[0]) < 'A' || UpperCase(name[0]) > 'Z') return false;
    name.remove_prefix(2);
  }
  char previous = '\0';
  bool part_has_dot = false;
  for (const char c : name) {
    // Without the cast, characters above 127 would be negative where char is signed, and be
    // refused as control characters.
    if (static_cast<unsigned char>(c) <= ' ' || Contains("\"/[]*?|<>+=;,:", {&c, 1})) return false;
    if (c == '\\' && previous == '\\') return false;
    if (c == '.' && (part_has_dot || previous == '\0' || previous == '\\')) return false;
    part_has_dot = c == '.' || (part_has_dot && c != '\\');
    previous = c;
  }
  // Refuses an empty name, a bare drive such as "C:", and a path that ends in a backslash.
  return previous != '\0' && previous != '\\';
}

bool IsPlainFileName(std::string_view name) {
  // The first test refuses an empty name and those made only of dots and blanks, such as "..".
  return name.find_first_not_of(". ") != kNowhere && name.find_first_of("\\/:*?") == kNowhere &&
         std::ranges::none_of(name, [](unsigned char c) { return c < ' '; });
}

std::string WithBackslash(std::string_view directory) {
  return Concat(directory, directory.empty() || directory.ends_with('\\') ? "" : "\\");
}

std::string DirectoryOf(std::string_view path) {
  // With no separator, npos + 1 wraps round to 0 and the directory is empty; FileNameOf then gives
  // the whole path by the same sum.
  return std::string(path.substr(0, path.find_last_of(kSeparators) + 1));
}

std::string FileNameOf(std::string_view path) {
  return std::string(path.substr(path.find_last_of(kSeparators) + 1));
}

std::string BaseName(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

// Adds up the pauses alone, not the time the attempts take, so the real wait can be longer. The
// limit is checked before pausing: at 4999 ms one more pause of up to 20 ms still follows.
bool SharingWait::Pause() {
  if (waited_ >= sharing_wait) return false;
  // Uneven pauses keep the waiting nodes from all trying again in the same instant.
  static std::minstd_rand random(std::random_device{}());
  // The least pause is 1 ms, not 0, so that the count grows each time and the wait must end.
  const auto pause = std::chrono::milliseconds(std::uniform_int_distribution<int>(1, 20)(random));
  // What the program has drawn so far stays in sight while it waits.
  TheConsole().RefreshIfDue();
  Sleep(pause);
  waited_ += pause;
  return true;
}

void SharingWait::SetLength(std::chrono::milliseconds length) { sharing_wait = length; }

Result<File> FileOpenPatiently(std::string_view path, OpenMode mode) {
  return Patiently([&] { return FileOpenShared(path, mode); });
}

Result<File> FileOpenKeepingPrevious(std::string_view path, std::string_view previous,
                                     OpenMode mode) {
  // Opening and claiming the previous name form one attempt. A conflict over either drops the file
  // just opened, and the next try starts again with the open.
  return Patiently([&]() -> Result<File> {
    Result<File> file = FileOpenShared(path, mode);
    if (!file) return file;
    if (Status kept = file->KeepPreviousAs(previous); !kept) return kept.error();
    return file;
  });
}

Status FileCreate(std::string_view path) {
  Result<File> file = FileOpenPatiently(path, OpenMode::kCreate);
  return file ? file->Close() : file.error();
}

Status FileDeletePatiently(std::string_view path) {
  return Patiently([path] { return FileDelete(path); });
}

Status FileDeleteIfPresent(std::string_view path) {
  return FileExists(path) ? FileDeletePatiently(path) : Status();
}

Status FileCopy(std::string_view source, std::string_view target) {
  Result<File> copy = FilePrepareCopy(source, target);
  return copy ? copy->Close() : copy.error();
}

// The source is opened first, so a missing one is reported before the target is touched. The test
// for the same file must come before the target is opened for replacement. The stamp is set after
// the last write, and the caller's Close() completes the copy.
Result<File> FilePrepareCopy(std::string_view source, std::string_view target) {
  const Result<File> from = FileOpenShared(source);
  if (!from) return from.error();
  if (IsSameFile(source, target))
    return FileError{DosErrorCode::kAccessDenied, std::string(target)};
  Result<File> to = FileOpenPatiently(target, OpenMode::kReplace);
  if (!to) return to.error();
  Status status = CopyContent(*from, *to);
  if (status) status = to->SetStamp(from->Stamp());
  if (!status) return status.error();
  return to;
}

Result<std::string> FileReadAll(std::string_view path) {
  const Result<File> file = FileOpenShared(path);
  if (!file) return file.error();
  std::string content(file->Length(), '\0');
  const Result<std::size_t> count = file->ReadUpTo(0, content);
  if (!count) return count.error();
  // The file may have become shorter since its length was taken; this cuts off the unread rest.
  content.resize(*count);
  return content;
}

Status FileReplace(std::string_view path, std::string_view content) {
  Result<File> file = FileOpenPatiently(path, OpenMode::kReplace);
  if (!file) return file.error();
  const Status written = file->Write(0, content);
  return written ? file->Close() : written;
}

std::vector<std::string> SplitLines(std::string_view text) {
  // Trailing NULs go first, since a ^Z in front of them would otherwise not be last. A text of
  // nothing but NULs becomes empty and gives no lines.
  text = text.substr(0, text.find_last_not_of('\0') + 1);
  if (text.ends_with('\x1A')) text.remove_suffix(1);
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find_first_of(kCrLf));
    lines.emplace_back(line);
    text.remove_prefix(line.size());
    // Takes CR LF as one line end, but LF CR as two. "A", CR LF, CR LF, "B" gives "A", "" and "B";
    // a line end at the very end of the text adds no empty line.
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

Result<std::vector<std::string>> LoadTextFile(std::string_view path) {
  const Result<std::string> content = FileReadAll(path);
  if (!content) return content.error();
  return SplitLines(*content);
}

}  // namespace kestov
