// The history files that KSTVHIST keeps.
#pragma once

#include <array>
#include <string_view>

#include "platform/clock.h"
#include "records/fields.h"
#include "records/node_address.h"

namespace kestov {

inline constexpr std::string_view kDayHistoryFile = "KESTOV.HST";
inline constexpr std::string_view kHistoryIndexFile = "HRBHIST.IDX";
inline constexpr std::string_view kMsgHistoryFile = "MSGBASE.HST";

inline constexpr int kSpeedCount = 16;
/// Speed entry i is for calls at exactly (i + 1) times this many bits per second.
inline constexpr int kSpeedStep = 2400;
inline constexpr int kNodeCount = 10;
inline constexpr int kAgeBandCount = 5;

/// Node entry 0 is for node 10, the others for the node of their own number.
struct CallCounters {
  std::array<SignedWord, kSpeedCount> calls_by_speed;
  std::array<SignedWord, kSpeedCount> minutes_by_speed;
  std::array<SignedWord, kNodeCount> minutes_by_node;
  std::array<SignedWord, kNodeCount> calls_by_node;
};

/// One run of the generator, in KESTOV.HST.
struct DayHistoryRecord {
  Long date;  ///< DDMMYYYY.
  Long time;  ///< HHMMSS.
  Word max_file_areas;
  Word max_message_areas;
  HostBytes<8> reserved_12;
  Word message_areas_in_use;
  Word file_areas_in_use;
  CallCounters calls;
  Long users;
  HostBytes<4> reserved_132;
  std::array<Long, kAgeBandCount> users_by_age;  ///< Up to 20, 35, 50, 65 and 255 years.
};
static_assert(sizeof(DayHistoryRecord) == 156 && offsetof(DayHistoryRecord, users) == 128);

/// One month of KESTOV.HST, in HRBHIST.IDX.
struct HistIndexRecord {
  Long first_record;
  std::uint8_t month;
  SignedWord year;
};
static_assert(sizeof(HistIndexRecord) == 7);

enum class HistoryMark : std::uint8_t { kUndefined = 64, kGone = 32 };

/// One message area in MSGBASE.HST. The record stays with the area when that is renumbered.
struct MsgAreaHistory {
  PaddedText<75> identity;  ///< In upper case: an echo area's tag, any other's name.
  Word messages;
  Word most_messages;
  Long empty_since;  ///< YYYYMMDD; 0 while the area has messages.
  std::uint8_t export_links;
  Flags<HistoryMark> marks;
  NodeAddress uplink;
  HostBytes<20> reserved_93;
  Word empty_runs;
  Word area;  ///< 0 when the area can no longer be found.
  Word previous_area;
  std::array<Word, 366> messages_by_day;  ///< Indexed by DayOfYearIndex().
  Long updated;                           ///< YYYYMMDD.
  HostBytes<53> reserved_855;
};
static_assert(sizeof(MsgAreaHistory) == 908 && offsetof(MsgAreaHistory, empty_runs) == 113 &&
              offsetof(MsgAreaHistory, updated) == 851);

/// A date's place, 0 to 365, in messages_by_day. The month lengths are twelve two-digit numbers.
int DayOfYearIndex(const Date& date, std::string_view month_lengths);

}  // namespace kestov
