/*
 * Loads the lists of areas and paths once, joins them into a FileArea on request, and reads an
 * area's descriptions and totals from its own files. Descriptions come through one window of the
 * text file that Description() and Stored() share and Rewrite() empties. A failure to load the
 * lists is fatal, while the other reads hand their error to the caller.
 */
#include "shared/file_base.h"

#include <algorithm>

namespace kestov {

Result<HostFileText> HostFileText::Open(std::string_view path, OpenMode mode) {
  Result<File> file = FileOpenPatiently(path, mode);
  if (!file) return file.error();
  return HostFileText(*std::move(file));
}

Result<std::string_view> HostFileText::Description(const HostFileHeader& header, int limit) {
  const int length = header.description_length;
  // The stored length counts one byte after the text, so a length of 1 is an empty text.
  if (length <= 1) return std::string_view();
  Result<std::string_view> bytes = Bytes(header.description_offset, std::min(length, limit));
  // Drops that last byte if it was read. Length 10 without a limit gives 9 characters; with a
  // limit of 4 only 4 bytes were read, and all stay.
  if (bytes) *bytes = bytes->substr(0, length - 1);
  return bytes;
}

Result<std::string_view> HostFileText::Stored(const HostFileHeader& header) {
  return Bytes(header.description_offset, header.description_length);
}

Status HostFileText::Rewrite(const HostFileHeader& header, std::string_view stored) {
  // Cut to the stored length, so that a longer text cannot run into what follows. A shorter one
  // leaves the old bytes after it in place.
  Status written =
      file_.Write(header.description_offset, stored.substr(0, header.description_length));
  // Emptied even after a failed write, which may have changed some bytes. The next text is then
  // read from the disk again.
  window_.clear();
  return written;
}

Result<std::string_view> HostFileText::Bytes(std::int64_t position, int length) {
  constexpr int kWindowSize = 32 * 1024;
  if (position < 0) return FileError{DosErrorCode::kInvalidParameter, file_.path()};
  if (position < window_start_ || position + length > window_start_ + std::ssize(window_)) {
    // The window also reaches back, since sorted headers may ask for the texts last to first.
    window_start_ = position - position % kWindowSize;
    // The extra length lets a text that starts near the window's end fit whole. Position 70000
    // with length 100 puts the start at 65536 and asks for 32868 bytes.
    window_.resize(kWindowSize + length);
    const Result<std::size_t> count = file_.ReadUpTo(window_start_, window_);
    // Shrunk to what was really read, so that the check below notices a text that runs past the
    // file's end.
    window_.resize(count ? *count : 0);
    if (!count) return count.error();
    if (position + length > window_start_ + std::ssize(window_)) {
      return FileError{DosErrorCode::kInputPastEnd, file_.path()};
    }
  }
  return std::string_view(window_).substr(position - window_start_, length);
}

// Each list has its own statement, so the fatal report tells which of the two failed to load.
FileBase::FileBase(const Suite& suite, std::string directory, Statement on_areas,
                   Statement on_paths)
    : directory_(std::move(directory)),
      areas_(Must(LoadRecords<HostFileArea>(suite.HostFile(kFileAreasFile)), on_areas)),
      paths_(Must(LoadRecords<HostFilePath>(suite.HostFile(kFilePathsFile)), on_paths)) {}

FileArea FileBase::Area(int number) const {
  const HostFileArea record = areas_.OrEmpty(number);
  return {number, record, paths_.OrEmpty(record.path_record), directory_};
}

std::vector<FileArea> FileBase::AreasInUse(int first, int last) const {
  std::vector<FileArea> in_use;
  // The range is cut to the areas that exist, so Find() cannot give null here. With 40 areas, 0 to
  // 999 becomes 1 to 40.
  for (int number = std::max(first, 1); number <= std::min(last, areas_.Count()); ++number) {
    if (areas_.Find(number)->InUse()) in_use.push_back(Area(number));
  }
  return in_use;
}

Result<AreaFileStats> GetAreaFileStats(std::string_view header_path) {
  const auto headers = LoadRecords<HostFileHeader>(header_path);
  if (!headers) return headers.error();
  AreaFileStats stats;
  for (const HostFileHeader& header : *headers) {
    if (header.IsDeleted()) continue;
    const std::int32_t size = header.size;
    // The first file sets the value, since the initial 0 would otherwise stay the smallest.
    stats.smallest_bytes =
        stats.files == 0 ? size : std::min<std::int64_t>(stats.smallest_bytes, size);
    stats.largest_kilobytes = std::max(stats.largest_kilobytes, Round(size / 1024.0));
    // Each file counts as at least 1 KB, and the sum is rounded after every file. Sizes of 300,
    // 1792 and 1280 bytes give 1, then 2.75 rounded to 3, then 4.25 rounded to 4.
    stats.kilobytes = Round(static_cast<double>(stats.kilobytes) + std::max(size / 1024.0, 1.0));
    stats.downloads += header.downloads;
    ++stats.files;
  }
  return stats;
}

}  // namespace kestov
