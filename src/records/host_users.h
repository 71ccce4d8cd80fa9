// The host's user base: record n of both files describes the same user.
#pragma once

#include <optional>
#include <string_view>

#include "primitives/dates.h"
#include "primitives/numbers.h"
#include "records/fields.h"
#include "records/packed_date.h"

namespace kestov {

inline constexpr std::string_view kUsersFile = "USERS.BBS";
inline constexpr std::string_view kUsersExtFile = "USERSEXT.BBS";
/// The suite's own, beside the two: there only while an upgrade pass is unfinished.
inline constexpr std::string_view kUpgradeJournalFile = "UPGRADE.JNL";

enum class UserStatus : std::uint8_t {
  kAnsi = 128,
  kMailCheck = 64,
  kNoKill = 16,
  kMorePrompts = 8,
  kNeverUpgrade = 1,
};

enum class UserOption : std::uint8_t {
  kHotKeys = 128,
  kNoRatio = 16,
  kClearScreen = 8,
  kFullScreenEditor = 1,
};

enum class UserTrait : std::uint8_t { kFemale = 16, kNewFilesCheck = 4, kHidden = 2 };

/// A record of USERS.BBS.
struct HostUserRecord {
  CountedText<35> name;
  CountedText<35> alias;
  CountedText<15> reference;
  Word level;
  Flags<UserStatus> status;
  Flags<UserOption> options;
  Flags<UserTrait> traits;
  HostBytes<1> host_93;
  AccessFlags flags;
  CountedText<14> data_phone;
  CountedText<14> voice_phone;
};
static_assert(sizeof(HostUserRecord) == 128 && offsetof(HostUserRecord, level) == 88 &&
              offsetof(HostUserRecord, voice_phone) == 113);

/// A record of USERSEXT.BBS.
struct HostUserExtRecord {
  CountedText<25> location;
  Long last_call;  ///< For UnpackDateTime().
  HostBytes<4> host_30;
  Word messages_posted;
  Word calls;
  Word uploads;
  Word kilobytes_today;
  Word minutes_today;
  Word downloads;
  Long upload_kilobytes;
  Long download_kilobytes;
  HostBytes<2> host_54;
  Word banked_minutes;
  Word banked_kilobytes;
  Word file_points;
  HostBytes<2> host_62;
  CountedText<40> comment;
  HostBytes<5> host_105;
  std::uint8_t screen_lines;
  CountedText<8> language;
  Word credit;
  Word birth_year;
  std::uint8_t birth_month;
  std::uint8_t birth_day;
  HostBytes<4> host_126;
  HostPackedDate expiry;
  HostPackedDate first_call;
  HostPackedDate last_file_scan;
  HostBytes<1> host_136;
  std::uint8_t file_area;
  HostBytes<11> host_138;
  CountedText<35> forward_to;
  std::uint8_t group;
  HostBytes<2> host_186;
  std::uint8_t message_area;
  HostBytes<131> host_189;

  Date BirthDate() const { return {birth_year, birth_month, birth_day}; }

  /// To the nearest year, on the day of that number. Nothing when the birth date is invalid.
  std::optional<int> Age(int today) const {
    const std::optional<int> born = DateToDays(BirthDate());
    if (!born) return std::nullopt;
    return static_cast<int>(Round((today - *born) / 365.25));
  }
};
static_assert(sizeof(HostUserExtRecord) == 320 && offsetof(HostUserExtRecord, file_points) == 60 &&
              offsetof(HostUserExtRecord, birth_year) == 122 &&
              offsetof(HostUserExtRecord, file_area) == 137 &&
              offsetof(HostUserExtRecord, message_area) == 188);

/// A record of UPGRADE.JNL, which holds two: first the user an upgrade pass has promoted last, and
/// how; then the witness, a user that the pass promoted before, whose promotion must still show in
/// the user files (all zero when there is none). Both are written in one go before the first
/// user's two records, so that a pass cut short between the two is finished by the next run, which
/// then goes on after this user. An empty file: no one promoted yet. A file of the first record
/// alone comes from a pass that kept no witness.
struct UpgradeJournalRecord {
  Long user;      ///< The record number in both user files.
  Long promoted;  ///< Users promoted so far, this one included.
  CountedText<35> name;
  Word old_level;
  Word new_level;
  Word old_points;
  Word new_points;
};
static_assert(sizeof(UpgradeJournalRecord) == 52 && offsetof(UpgradeJournalRecord, name) == 8 &&
              offsetof(UpgradeJournalRecord, new_points) == 50);

}  // namespace kestov
