// The host's file base: areas, their paths and groups, and the headers of their files.
#pragma once

#include <string_view>

#include "records/fields.h"
#include "records/packed_date.h"

namespace kestov {

inline constexpr std::string_view kFileAreasFile = "FILES.HRB";
inline constexpr std::string_view kFilePathsFile = "FILEPATH.HRB";
inline constexpr std::string_view kFileGroupsFile = "FILEGRP.HRB";
inline constexpr std::string_view kDownloadsFile = "MAINTDN.BBS";
inline constexpr std::string_view kFileCountsFile = "FLCOUNT.BBS";

/// Area n's number of files is record n of FLCOUNT.BBS, in the file-base directory.
using HostAreaFileCounts = Word;

enum class AreaOption : std::uint8_t {
  kMasterList = 128,
  kNoDescriptions = 64,
  kUploadsHeld = 32,
  kNewFilesScan = 16,
  kSortByName = 8,
  kSortByDate = 4,
  kCheckDuplicates = 2,
  kKillDuplicates = 1,
};

/// One file area: record n of FILES.HRB.
struct HostFileArea {
  CountedText<30> name;  ///< Empty while the area is unused.
  Flags<AreaOption> options;
  HostBytes<1> host_32;
  std::uint8_t conversion;  ///< A position in "NZLAPCOSR", from 0.
  std::uint8_t group;
  HostBytes<3> host_35;
  std::uint8_t minimum_age;
  Word upload_area;
  Word path_record;
  Access list_access;
  Access upload_access;
  Access sysop_access;
  Word keep_days;          ///< The editor's letter "D".
  Word keep_after_upload;  ///< "A".
  Word keep_number;        ///< "N".
  HostBytes<49> host_79;

  bool InUse() const { return !name.empty(); }
};
static_assert(sizeof(HostFileArea) == 128 && offsetof(HostFileArea, path_record) == 41 &&
              offsetof(HostFileArea, keep_days) == 73);

enum class PathOption : std::uint8_t { kAdoptFiles = 8, kFree = 4, kCdRom = 1 };

/// Where an area's files lie: the record of FILEPATH.HRB that the area names.
struct HostFilePath {
  CountedText<60> download_path;
  CountedText<60> list_name;  ///< Empty for FILES.BBS in the download path.
  std::uint8_t cost_percent;
  Access download_access;
  Word area;
  CountedText<8> password;
  std::uint8_t minimum_age;
  Flags<PathOption> options;
  std::uint8_t disc_number;
  HostBytes<109> host_147;

  bool IsCdRom() const { return options.Has(PathOption::kCdRom); }
};
static_assert(sizeof(HostFilePath) == 256 && offsetof(HostFilePath, area) == 133 &&
              offsetof(HostFilePath, options) == 145);

/// Group g is record g + 1 of FILEGRP.HRB.
struct HostFileGroup {
  CountedText<30> name;
  HostBytes<17> host_31;

  /// A group that once had a name stays in use.
  bool InUse() const { return name.WasEverWritten(); }
};
static_assert(sizeof(HostFileGroup) == 48);

enum class FileMark : std::uint8_t { kDeleted = 32, kPrivate = 16, kOffline = 4 };

/// One file, in its area's FLHnnnnn.BBS.
struct HostFileHeader {
  Long description_offset;
  Word description_length;  ///< One more than the text has.
  Flags<FileMark> marks;
  CountedText<12> name;
  Word area;
  Long size;
  HostPackedDate uploaded;
  HostPackedDate file_date;
  Word downloads;
  HostPackedDate last_download;  ///< Means something only once there are downloads.
  HostBytes<1> host_34;
  CountedText<35> uploader;
  HostBytes<57> host_71;

  bool IsDeleted() const { return marks.Has(FileMark::kDeleted); }
  bool IsPrivate() const { return marks.Has(FileMark::kPrivate); }
  bool IsOffline() const { return marks.Has(FileMark::kOffline); }
};
static_assert(sizeof(HostFileHeader) == 128 && offsetof(HostFileHeader, uploader) == 35);

/// One recent download, in MAINTDN.BBS.
struct HostDownloadRecord {
  CountedText<12> name;
  Long kilobytes;
  Word cost;
  HostBytes<4> host_19;
};
static_assert(sizeof(HostDownloadRecord) == 23);

}  // namespace kestov
