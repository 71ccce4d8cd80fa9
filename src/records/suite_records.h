// The suite's smaller files: clean-up settings, doors, postings, and the lists that jobs keep.
#pragma once

#include <string_view>

#include "records/fields.h"

namespace kestov {

inline constexpr std::string_view kCleanupFile = "KSTVFILE.CFG";
inline constexpr std::string_view kDoorFile = "HRBDOOR.DAT";
inline constexpr std::string_view kPostControlFile = "HRBPOST.CTL";
inline constexpr std::string_view kUploadListFile = "UPLDLIST.DAT";

/// These go along when an area moves; its FTP path stays with the number.
struct CleanupValues {
  std::uint8_t enabled;  ///< 1 or 0.
  std::uint8_t months;
  std::uint8_t downloads;
  std::uint8_t reserved;
};

/// Record n of KSTVFILE.CFG belongs to file area n.
struct CleanupSettingRecord {
  Word area;
  CleanupValues cleanup;
  PaddedText<45> ftp_path;
  std::uint8_t reserved_51;
  HostBytes<9> reserved_52;
};
static_assert(sizeof(CleanupSettingRecord) == 61 && offsetof(CleanupSettingRecord, ftp_path) == 6);

/// Door n is record n of HRBDOOR.DAT.
struct DoorRecord {
  SignedWord number;
  PaddedText<30> name;
  Long uses;
  Long date;  ///< DDMMYY and HHMMSS of the last use or reset.
  Long time;
  HostBytes<6> reserved_44;
};
static_assert(sizeof(DoorRecord) == 50 && offsetof(DoorRecord, uses) == 32);

enum class PostFrequency : std::uint8_t {
  kEveryRun = 1,
  kWeekly,
  kFortnightly,
  kMonthly,
  kEveryTwoMonths,
  kQuarterly,
  kHalfYearly,
  kYearly,
};

enum class PostOption : std::uint8_t { kMarked = 128 };

/// One event of the posting schedule, HRBPOST.CTL.
struct PostControlRecord {
  Long last_posted;  ///< YYYYDDD; 0 for never.
  PaddedText<12> text_file;
  Word area;
  PostFrequency frequency;
  std::uint8_t day;  ///< The weekday, 1 for Sunday, or the day of the month.
  PaddedText<30> subject;
  PaddedText<35> sender;
  PaddedText<35> recipient;
  Flags<PostOption> options;
  PaddedText<35> title;
  HostBytes<4> reserved_156;
};
static_assert(sizeof(PostControlRecord) == 160 && offsetof(PostControlRecord, title) == 121);

/// One upload of UPLDLIST.DAT. Record 1 heads the list: it has the user's name for the area's, the
/// total size, and the number of files for the downloads.
struct UploadListRecord {
  PaddedText<12> file_name;
  PaddedText<35> area_name;
  Long size;
  Long date;  ///< DDMMYYYY; 0 for none.
  SignedWord downloads;
};
static_assert(sizeof(UploadListRecord) == 57);

/// One match of the file finder, in FILEFIND.TMP. Each of the three marks is its word or blank.
struct FileFindRecord {
  PaddedText<12> name;
  Long kilobytes;
  Long downloads;
  Long area;
  PaddedText<7> offline_mark;
  PaddedText<7> private_mark;
  PaddedText<7> deleted_mark;
};
static_assert(sizeof(FileFindRecord) == 45);

}  // namespace kestov
