// The walk over the host's file base: its areas, their files, and the files' descriptions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/area_paths.h"
#include "records/host_files.h"
#include "records/record_file.h"
#include "shared/suite.h"

namespace kestov {

/// An area's FLTnnnnn.BBS, read through a buffer. A text lasts until the next one is asked for.
class HostFileText {
 public:
  static Result<HostFileText> Open(std::string_view path, OpenMode mode = OpenMode::kRead);

  /// The description's text, or its first `limit` characters. Fails with kInvalidParameter when the
  /// header points before the file, and with kInputPastEnd when it points beyond it.
  Result<std::string_view> Description(const HostFileHeader& header, int limit = 0xFFFF);
  /// The text and the byte that is stored after it.
  Result<std::string_view> Stored(const HostFileHeader& header);
  /// Puts bytes of the stored length in the description's place.
  Status Rewrite(const HostFileHeader& header, std::string_view stored);

 private:
  explicit HostFileText(File file) : file_(std::move(file)) {}
  Result<std::string_view> Bytes(std::int64_t position, int length);

  File file_;
  std::int64_t window_start_ = 0;
  std::string window_;
};

struct FileArea {
  int number;
  HostFileArea record;  ///< Unused for a number beyond FILES.HRB.
  HostFilePath path;    ///< Empty when FILEPATH.HRB lacks the record that the area names.
  std::string file_base_directory;

  std::string HeaderPath() const { return BuildAreaHeaderPath(file_base_directory, number); }
  std::string TextPath() const { return BuildAreaTextPath(file_base_directory, number); }
  std::string ScreenPath() const { return BuildAreaScreenPath(file_base_directory, number); }
  /// Ends in a backslash, or is empty when the area has none.
  std::string DownloadDirectory() const {
    return WithBackslash(TrimRight(path.download_path.text()));
  }

  Result<Records<HostFileHeader>> Files() const {
    return LoadRecords<HostFileHeader>(HeaderPath());
  }
  Result<HostFileText> Descriptions() const { return HostFileText::Open(TextPath()); }
};

/// FILES.HRB and FILEPATH.HRB as they stood when they were loaded.
class FileBase {
 public:
  FileBase(const Suite& suite, std::string directory, Statement on_areas, Statement on_paths);

  FileArea Area(int number) const;
  std::vector<FileArea> AreasInUse(int first, int last) const;

 private:
  std::string directory_;
  Records<HostFileArea> areas_;
  Records<HostFilePath> paths_;
};

/// The sums over a header file's entries that are not deleted.
struct AreaFileStats {
  std::int64_t files = 0;
  std::int64_t smallest_bytes = 0;
  std::int64_t largest_kilobytes = 0;
  std::int64_t downloads = 0;
  std::int64_t kilobytes = 0;

  std::int64_t AverageKilobytes() const { return files == 0 ? 0 : kilobytes / files; }
};

Result<AreaFileStats> GetAreaFileStats(std::string_view header_path);

}  // namespace kestov
