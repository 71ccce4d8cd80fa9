// The user base. User 1 is the sysop.
#include "sample_board/pieces.h"
#include "sample_board/words.h"

namespace kestov::sample {
namespace {

// Repeats act as weights, since Pick treats all eight entries alike: two in eight are new users,
// three regular, two trusted and one patron. The sysop's level is left out and set by MakeSysop.
constexpr std::array kLevels{kNewUserLevel, kNewUserLevel, kRegularLevel, kRegularLevel,
                             kRegularLevel, kTrustedLevel, kTrustedLevel, kPatronLevel};
constexpr std::string_view kComments[] = {"Verified by voice", "Helps with the file areas",
                                          "Paid for the year", "Calls from work",
                                          "Met at the club evening"};

std::string PhoneNumber(Random& random) {
  return Concat("01632-960", ZeroPadded(random.Between(0, 999), 3));
}

// Packs the moment as DOS does: years since 1980, month and day in the upper 16 bits, hours and
// minutes in the lower, with the seconds left at zero. 21 December 2026 at 14:30 gives 0x5D95 and
// 0x73C0, together 0x5D9573C0.
std::int64_t FileStamp(const Date& date, const TimeOfDay& time) {
  const auto day = static_cast<std::uint32_t>((date.year - 1980) << 9 | date.month << 5 | date.day);
  // The cast through 32 signed bits makes stamps from 2044 onwards negative, because the year then
  // reaches the top bit.
  return static_cast<std::int32_t>(day << 16 |
                                   static_cast<std::uint32_t>(time.hour << 11 | time.minute << 5));
}

void SetPreferences(Random& random, HostUserRecord& user) {
  user.status.Set(UserStatus::kAnsi, random.Percent(85));
  user.status.Set(UserStatus::kMailCheck, random.Percent(70));
  user.status.Set(UserStatus::kNoKill, random.Percent(10));
  user.status.Set(UserStatus::kMorePrompts, random.Percent(75));
  user.status.Set(UserStatus::kNeverUpgrade, random.Percent(5));
  user.options.Set(UserOption::kHotKeys, random.Percent(65));
  user.options.Set(UserOption::kNoRatio, random.Percent(10));
  user.options.Set(UserOption::kClearScreen, random.Percent(80));
  user.options.Set(UserOption::kFullScreenEditor, random.Percent(60));
  user.traits.Set(UserTrait::kNewFilesCheck, random.Percent(50));
  user.traits.Set(UserTrait::kHidden, random.Percent(3));
}

HostUserRecord Identity(Random& random, int index) {
  HostUserRecord user{};
  user.name = PersonName(index);
  user.alias = Alias(random);
  // The index counts from 0 and the reference from 1, so the first user is M00001.
  user.reference = Concat('M', ZeroPadded(index + 1, 5));
  user.level = random.Pick(kLevels);
  user.traits.Set(UserTrait::kFemale, IsFemaleName(index));
  SetPreferences(random, user);
  for (std::uint8_t& set : user.flags.sets) set = static_cast<std::uint8_t>(random.Skewed(255));
  user.data_phone = PhoneNumber(random);
  user.voice_phone = PhoneNumber(random);
  return user;
}

void SetCounters(Random& random, HostUserExtRecord& details) {
  // At least one call, which also bounds the messages below: nobody has posted more messages than
  // they have made calls.
  details.calls = 1 + random.Skewed(900);
  details.messages_posted = random.Skewed(details.calls);
  details.uploads = random.Skewed(120);
  details.downloads = random.Skewed(1500);
  // The draw is an average file size for this user, so no uploads means no kilobytes, and 10
  // uploads give 400 to 4000.
  details.upload_kilobytes = details.uploads * random.Between(40, 400);
  details.download_kilobytes = details.downloads * random.Between(40, 400);
  details.kilobytes_today = random.Skewed(1200);
  details.minutes_today = random.Between(1, 20);
  details.banked_minutes = random.Skewed(240);
  details.banked_kilobytes = random.Skewed(4000);
  details.file_points = random.Skewed(2500);
  details.credit = random.Skewed(500);
}

void SetDates(Board& board, HostUserExtRecord& details) {
  // A reference, because a copy would leave the board's generator where it was and the next user
  // would repeat these draws.
  Random& random = board.random;
  const int last_call = random.Skewed(400);
  details.last_call = FileStamp(board.DaysAgo(last_call), TimeAtMinute(random.Between(0, 1439)));
  // Both dates are counted back from the last call. If that was 10 days ago, the file scan was 10
  // to 40 days ago and the first call 40 to 1110, so neither can come after it.
  details.last_file_scan = board.DaysAgo(last_call + random.Skewed(30));
  details.first_call = board.DaysAgo(last_call + random.Between(30, 1100));
  // A negative number of days lies ahead, so the expiry is 10 to 365 days in the future.
  details.expiry = board.DaysAgo(-random.Between(10, 365));
  // Drawing the upper bound first makes young users more common than one even draw up to 85 would.
  const int oldest = random.Between(35, 85);
  const Date born = board.DaysAgo(random.Between(14 * 365, oldest * 365));
  details.birth_year = born.year;
  details.birth_month = static_cast<std::uint8_t>(born.month);
  details.birth_day = static_cast<std::uint8_t>(born.day);
}

HostUserExtRecord Details(Board& board) {
  Random& random = board.random;
  HostUserExtRecord details{};
  details.location = Town(random);
  details.comment = random.Pick(kComments);
  details.screen_lines = random.Percent(80) ? 24 : 49;
  details.language = "ENGLISH";
  details.forward_to = random.Percent(5) ? kSysopName : "";
  details.group = static_cast<std::uint8_t>(random.Between(1, 4));
  // The bound of 9 keeps the number small enough for the byte, and min keeps it within a board
  // that has fewer areas.
  details.file_area =
      static_cast<std::uint8_t>(random.Between(1, std::min(board.size.file_areas, 9)));
  details.message_area =
      static_cast<std::uint8_t>(random.Between(1, std::min(board.size.message_areas, 9)));
  SetCounters(random, details);
  SetDates(board, details);
  return details;
}

// Overwrites parts of a user already drawn at random. Forwarding is cleared because Details may
// have pointed it at the sysop, who would then forward to himself.
void MakeSysop(User& user) {
  user.record.name = kSysopName;
  user.record.alias = "Sysop";
  user.record.level = kSysopLevel;
  user.record.flags.sets.fill(0xFF);
  user.record.status.Set(UserStatus::kNoKill);
  user.record.traits.Set(UserTrait::kHidden, false);
  user.details.comment = "Keeps the lantern lit";
  user.details.forward_to = "";
}

}  // namespace

Users WriteUsers(Board& board) {
  Users users;
  for (int index = 0; index < board.size.users; ++index) {
    // Braces evaluate from left to right, so Identity always draws before Details. Ordinary
    // function arguments would not promise that order.
    users.push_back({Identity(board.random, index), Details(board)});
  }
  // Relies on the size being clamped to at least one user, and must come before the records are
  // copied out below.
  MakeSysop(users.front());

  std::vector<HostUserRecord> records;
  std::vector<HostUserExtRecord> details;
  // Both files are filled in the same order, so records at the same position belong to the same
  // user.
  for (const User& user : users) {
    records.push_back(user.record);
    details.push_back(user.details);
  }
  board.WriteRecords(InHost(kUsersFile), records);
  board.WriteRecords(InHost(kUsersExtFile), details);
  return users;
}

}  // namespace kestov::sample
