// The file areas as they are on disk at this moment, for the editor's screens to show.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "records/host_files.h"
#include "records/record_file.h"
#include "records/suite_records.h"
#include "shared/suite.h"

namespace kestov {

inline constexpr std::string_view kUnusedFileArea = "[Unused]";

/// What could not be read is absent, or empty where that reads the same.
struct FileAreaDetails {
  HostFileArea area;
  std::optional<HostFilePath> path;
  std::optional<HostAreaFileCounts> files;
  CleanupSettingRecord settings;
};

class FileAreaReader {
 public:
  FileAreaReader(const Suite& suite, std::string_view file_base);

  int Count() const { return areas_ ? areas_->Count() : 0; }
  std::optional<HostFileArea> Record(int number) { return Fetch(areas_, number); }
  FileAreaDetails Details(int number);
  /// The details of the area for which they were last asked.
  FileAreaDetails LatestDetails() { return Details(latest_); }
  std::string GroupName(int group);

  /// The first file error since the last call, worded for the status line; empty for none.
  /// A record that lies beyond its file is no error.
  std::string TakeFailure() { return std::exchange(failure_, {}); }

 private:
  template <typename Stored>
  using Source = Result<RecordFile<Stored>>;

  template <typename Stored>
  Source<Stored> Open(std::string_view path) {
    Source<Stored> file = RecordFile<Stored>::Open(path);
    if (!file) Note(file.error());
    return file;
  }

  template <typename Stored>
  std::optional<Stored> Fetch(const Source<Stored>& file, int number) {
    if (!file) return std::nullopt;
    const Result<Stored> record = file->Read(number);
    if (record) return *record;
    if (record.code() != DosErrorCode::kInputPastEnd) Note(record.error());
    return std::nullopt;
  }

  void Note(const FileError& error);

  std::string failure_;
  int latest_ = 1;
  Source<HostFileArea> areas_;
  Source<HostFilePath> paths_;
  Source<HostFileGroup> groups_;
  Source<CleanupSettingRecord> settings_;
  Source<HostAreaFileCounts> counts_;
};

/// What every function of the editor works with.
struct FileAreaContext {
  const Suite& suite;
  int max_areas;
  std::string file_base;
  FileAreaReader reader{suite, file_base};
};

}  // namespace kestov
