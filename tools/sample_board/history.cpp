// The history files, as if KSTVHIST had run every night up to yesterday.
#include "records/history.h"

#include <algorithm>

#include "sample_board/pieces.h"

namespace kestov::sample {
namespace {

// Two digits for each month from January on, with February always at 28.
constexpr std::string_view kMonthLengths = "312831303130313130313031";
constexpr std::array<int, kAgeBandCount> kAgeBandEnds{20, 35, 50, 65, 255};
constexpr int kDaysInAreaHistory = 365;

// Each call is added once by speed and once by node, with the same minutes, so the two sets of
// totals agree.
CallCounters DayOfCalls(Random& random) {
  CallCounters counters{};
  for (int calls = random.Between(25, 70); calls > 0; --calls) {
    // Speeds are turned into an index from zero, so every line speed must be at least one step.
    // Nodes are indexed by their own number, which leaves entry 0 unused.
    const int speed = random.Pick(kLineSpeeds) / kSpeedStep - 1;
    const int node = random.Between(1, kNodesInUse);
    const int minutes = random.Between(2, 40);
    counters.calls_by_speed[speed] += 1;
    counters.minutes_by_speed[speed] += minutes;
    counters.calls_by_node[node] += 1;
    counters.minutes_by_node[node] += minutes;
  }
  return counters;
}

/// The figures of the board as it stands.
DayHistoryRecord Present(const FileBase& files, const MessageBase& messages, const Users& users) {
  DayHistoryRecord day{};
  day.time = ToHhmmss({0, 5, 0});
  day.max_file_areas = std::ssize(files.areas);
  day.max_message_areas = std::ssize(messages.areas);
  day.file_areas_in_use = std::ranges::count_if(files.areas, &HostFileArea::InUse);
  day.message_areas_in_use = std::ranges::count_if(messages.areas, &HostMsgArea::InUse);
  const int today = TodayAsDays();
  for (const User& user : users) {
    const int age = user.details.Age(today).value_or(1);
    // The band ends are inclusive: age 20 falls in the first band, 21 in the second and 70 in the
    // last. Users without a known age count as 1. An age above 255 would have no band.
    day.users_by_age[std::ranges::lower_bound(kAgeBandEnds, age) - kAgeBandEnds.begin()] += 1;
  }
  return day;
}

// The day is passed by value, so every call starts from the present figures. Its user total must
// still be zero, since the bands are added up into it.
DayHistoryRecord EarlierDay(Board& board, DayHistoryRecord day, int days_ago) {
  day.date = ToDdmmyyyy(board.DaysAgo(days_ago));
  day.calls = DayOfCalls(board.random);
  // The user base has grown by a quarter over the whole history.
  const std::int64_t span = 5 * std::int64_t{board.size.history_days};
  // With 100 days of history the span is 500. A band of 200 users is still 200 yesterday, and 200
  // - 200 * 99 / 500 = 161 on the oldest day.
  for (Long& band : day.users_by_age) {
    band = band - std::int64_t{band} * (days_ago - 1) / span;
    day.users += band;
  }
  return day;
}

// Days are written oldest first, and the index gets one entry for each month.
void WriteDays(Board& board, const DayHistoryRecord& present) {
  std::vector<DayHistoryRecord> days;
  std::vector<HistIndexRecord> months;
  for (int days_ago = board.size.history_days; days_ago >= 1; --days_ago) {
    days.push_back(EarlierDay(board, present, days_ago));
    const Date date = board.DaysAgo(days_ago);
    // Comparing the month alone is enough, because the days follow one another without gaps.
    if (!months.empty() && months.back().month == date.month) continue;
    HistIndexRecord& month = months.emplace_back();
    // The day has been added already, so its size is the record number counted from one. Days from
    // 30 January to 1 February give entries 1 and 3.
    month.first_record = std::ssize(days);
    month.month = static_cast<std::uint8_t>(date.month);
    month.year = date.year;
  }
  board.WriteRecords(InSuite(kDayHistoryFile), days);
  board.WriteRecords(InSuite(kHistoryIndexFile), months);
}

/// The places in messages_by_day of yesterday, the day before, and so on.
std::vector<int> DaySlots(const Board& board) {
  std::vector<int> slots;
  for (int ago = 1; ago <= std::min(board.size.history_days, kDaysInAreaHistory); ++ago) {
    slots.push_back(DayOfYearIndex(board.DaysAgo(ago), kMonthLengths));
  }
  return slots;
}

/// Wanders back in time from the present count, or from before the area fell empty.
void SetDailyCounts(Random& random, MsgAreaHistory& history, const std::vector<int>& slots) {
  // An area that is empty now starts from an invented count, which applies to the day before it
  // fell empty.
  int count = history.messages > 0 ? int{history.messages} : random.Between(1, 30);
  history.most_messages = history.messages;
  // The empty days are skipped and keep their zero. If they cover all slots, nothing is filled in.
  for (int day = history.empty_runs; day < std::ssize(slots); ++day) {
    history.messages_by_day[slots[day]] = count;
    history.most_messages = std::max<int>(history.most_messages, count);
    // The floor of 1 keeps a day before the emptying from looking empty as well.
    count = std::max(1, count + random.Between(-9, 8));
  }
}

MsgAreaHistory AreaHistory(Board& board, const MessageBase& base, int index,
                           const std::vector<int>& slots) {
  const HostMsgArea& area = base.areas[index];
  MsgAreaHistory history{};
  history.identity = StrUpperCase(area.IsEcho() ? area.echo_tag.text() : area.name.text());
  history.area = index + 1;
  history.updated = ToYyyymmdd(board.DaysAgo(1));
  history.marks.Set(HistoryMark::kGone, !area.InUse());
  // A free area keeps only its identity, number, date and mark, and uses up no random draws.
  if (!area.InUse()) return history;

  history.messages = base.counts[index];
  history.export_links = static_cast<std::uint8_t>(area.exports.Count());
  // Uplinks count from one, and zero means none.
  if (area.uplink != 0) history.uplink = base.links[area.uplink - 1].address;
  if (history.messages == 0) {
    const int runs = board.size.history_days;
    // Pass-through areas were empty for the whole history, other empty ones for a random part of
    // it. A single run gives yesterday as the date.
    history.empty_runs =
        area.type == MsgAreaType::kPassThrough ? runs : board.random.Between(1, runs);
    history.empty_since = ToYyyymmdd(board.DaysAgo(history.empty_runs));
  }
  // This needs the message count and the empty runs set above.
  SetDailyCounts(board.random, history, slots);
  return history;
}

void WriteAreaHistories(Board& board, const MessageBase& base) {
  const std::vector<int> slots = DaySlots(board);
  std::vector<MsgAreaHistory> histories;
  // Without any history days the file is written with no records, and AreaHistory is never asked
  // to draw from 1 to 0 runs.
  for (int index = 0; !slots.empty() && index < std::ssize(base.areas); ++index) {
    histories.push_back(AreaHistory(board, base, index, slots));
  }
  board.WriteRecords(InSuite(kMsgHistoryFile), histories);
}

}  // namespace

void WriteHistory(Board& board, const FileBase& file_base, const MessageBase& message_base,
                  const Users& users) {
  WriteDays(board, Present(file_base, message_base, users));
  WriteAreaHistories(board, message_base);
}

}  // namespace kestov::sample
