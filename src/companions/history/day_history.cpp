/*
 * Fills one record a day with the host's users, calls and areas, and derives the index of months
 * from those records. DayHistory keeps the history file open, together with its length and last
 * record as found. RecordDay starts from a copy of that record, lets the counters overwrite what
 * they can read, and stores the result; Undo goes back to the two saved values. RebuildMonthIndex
 * reads the file again, so it belongs after the day is written.
 */
#include "companions/history/day_history.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "records/history.h"
#include "records/host_files.h"
#include "records/host_messages.h"
#include "records/host_system.h"
#include "records/host_users.h"
#include "shared/log.h"

namespace kestov {
namespace {

// Highest age of each band, ascending as lower_bound in CountUsers needs: 20 falls in band 0, 21
// in band 1, and an age above 255 in none.
constexpr std::array<int, kAgeBandCount> kOldestInBand{20, 35, 50, 65, 255};

bool IsToday(const DayHistoryRecord& day) { return day.date == ToDdmmyyyy(Today()); }

/// A call lasts at least a minute, and may run over midnight.
int CallMinutes(const HostCallerRecord& call) {
  // Clock times are decimal hhmm: a call from 2350 to 10 gives 10 - 1430 = -1420 and, with a day
  // added, 20 minutes.
  const auto since_midnight = [](int hhmm) { return hhmm / 100 * 60 + hhmm % 100; };
  const int minutes = since_midnight(call.log_off) - since_midnight(call.log_in);
  if (minutes == 0) return 1;
  return minutes > 0 ? minutes : std::max(minutes + 24 * 60, 0);
}

void CountCalls(const Records<HostCallerRecord>& calls, DayHistoryRecord& day) {
  // Cleared first, since the day starts as a copy of the last record and the loop only adds.
  CallCounters& counters = day.calls = {};
  for (const HostCallerRecord& call : calls) {
    const int speed = call.speed / kSpeedStep;
    if (call.speed % kSpeedStep == 0 && speed >= 1 && speed <= kSpeedCount) {
      counters.calls_by_speed[speed - 1] += 1;
      counters.minutes_by_speed[speed - 1] += CallMinutes(call);
    }
    if (call.node >= 1 && call.node <= kNodeCount) {
      // Nodes below kNodeCount use the slot of their own number, and node kNodeCount itself wraps
      // to slot 0.
      counters.calls_by_node[call.node % kNodeCount] += 1;
      counters.minutes_by_node[call.node % kNodeCount] += CallMinutes(call);
    }
  }
}

/// The user base may be large, so it is read a piece at a time.
Status CountUsers(const std::string& path, DayHistoryRecord& day) {
  const auto users = RecordFile<HostUserExtRecord>::Open(path);
  if (!users) return users.error();
  const int today = TodayAsDays();
  std::array<Long, kAgeBandCount> bands{};
  const Status read = users->ForEach([&](const HostUserExtRecord& user) {
    // An unknown age becomes 0, which no band takes, though the user still counts in day.users.
    const int age = user.Age(today).value_or(0);
    const auto band = std::ranges::lower_bound(kOldestInBand, age) - kOldestInBand.begin();
    if (age >= 1 && band < kAgeBandCount) bands[band] += 1;
  });
  if (!read) return read;
  // Set only after the whole file was read, so a failure halfway leaves the copied figures
  // untouched.
  day.users = users->Count();
  day.users_by_age = bands;
  return {};
}

void CountFileAreas(const Records<HostFileArea>& areas, DayHistoryRecord& day) {
  day.file_areas_in_use = std::ranges::count_if(areas, &HostFileArea::InUse);
}

std::string UsersExtPath(const Suite& suite) {
  std::string path = suite.HostFile(kUsersExtFile);
  const std::optional<std::string> host_config = FindHostConfig(suite.host_directory);
  // A file in the host directory wins over the configured one. If the configuration cannot be
  // read, the path that does not exist comes back, and GatherFigures then skips the users.
  if (FileExists(path) || !host_config) return path;
  const Result<HostPaths> paths = ReadHostPaths(*host_config);
  return paths ? Concat(paths->users, kUsersExtFile) : path;
}

void CountMsgAreas(const Records<HostMsgArea>& areas, DayHistoryRecord& day) {
  day.message_areas_in_use = std::ranges::count_if(areas, &HostMsgArea::InUse);
}

// The record type is deduced from the counting function, so passing CountCalls is what makes
// Gather load its file as HostCallerRecord.
template <typename Record>
using Counter = void (*)(const Records<Record>&, DayHistoryRecord&);

/// Says what is being read, and counts it unless it could not be read.
template <typename Record>
Outcome Count(const Suite& suite, std::string_view subject, const Result<Records<Record>>& records,
              Counter<Record> count, DayHistoryRecord& day) {
  WriteLog(suite, StatusText("Reading ", subject, "..."), Echo::kYes);
  if (!records) return LogFailure(suite, records.error());
  count(*records, day);
  return Outcome::kDone;
}

/// A source that is missing leaves its figures as they were the day before.
template <typename Record>
Outcome Gather(const Suite& suite, const std::string& path, std::string_view subject,
               Counter<Record> count, DayHistoryRecord& day) {
  if (!FileExists(path)) return Outcome::kDone;
  return Count(suite, subject, LoadRecords<Record>(path), count, day);
}

Outcome GatherFigures(const Suite& suite, const HostVersion& host, const LoadedMsgAreas& msg_areas,
                      DayHistoryRecord& day) {
  const DateTime now = Now();
  day.date = ToDdmmyyyy(now.date);
  day.time = ToHhmmss(now.time);
  day.max_file_areas = host.max_file_areas;
  day.max_message_areas = host.max_message_areas;

  Outcome outcome = Outcome::kDone;
  if (msg_areas) {
    outcome |= Count(suite, "message area information", *msg_areas, CountMsgAreas, day);
  }
  if (const std::string users = UsersExtPath(suite); FileExists(users)) {
    WriteLog(suite, StatusText("Reading userbase information..."), Echo::kYes);
    if (const Status counted = CountUsers(users, day); !counted) {
      outcome |= LogFailure(suite, counted.error());
    }
  }
  outcome |=
      Gather(suite, suite.HostFile(kYesterdaysCallersFile), "caller History", CountCalls, day);
  outcome |=
      Gather(suite, suite.HostFile(kFileAreasFile), "filebase information", CountFileAreas, day);
  return outcome;
}

std::vector<HistIndexRecord> MonthIndex(const Records<DayHistoryRecord>& days) {
  std::vector<HistIndexRecord> months;
  for (int number = 1; number <= days.Count(); ++number) {
    const Date date = FromDdmmyyyy(days.Find(number)->date);
    // Days of 30 January, 31 January and 1 February give two entries, with first_record 1 and 3.
    // Only the latest entry is compared, so a month gets a single entry as long as the days stand
    // in date order.
    if (!months.empty() && months.back().month == date.month && months.back().year == date.year)
      continue;
    HistIndexRecord& month = months.emplace_back();
    month.first_record = number;
    month.month = static_cast<std::uint8_t>(date.month);
    month.year = date.year;
  }
  return months;
}

}  // namespace

// Tells a missing file (nullopt) from one that cannot be read (an error inside): GatherFigures
// passes over the first and logs the second.
LoadedMsgAreas LoadMsgAreas(const Suite& suite) {
  const std::string path = suite.HostFile(kMsgAreasFile);
  if (!FileExists(path)) return std::nullopt;
  return LoadRecords<HostMsgArea>(path);
}

DayHistory DayHistory::Hold(const Suite& suite) {
  auto file =
      RecordFile<DayHistoryRecord>::Open(suite.File(kDayHistoryFile), OpenMode::kUpdateOrCreate);
  if (!file) throw ProgramEnd{LogFailure(suite, file.error())};
  return DayHistory(suite, *std::move(file));
}

// length_ and last_ read from file_, so file_ must stay declared before them; the parameter has
// been moved from by then. An empty file gives the zero record.
DayHistory::DayHistory(const Suite& suite, RecordFile<DayHistoryRecord> file)
    : suite_(suite),
      file_(std::move(file)),
      length_(file_.Length()),
      last_(file_.Read(file_.Count()).ValueOr({})) {}

// last_ is fixed at the start, so the answer stays the same after RecordDay, and Undo relies on
// that.
bool DayHistory::HasToday() const { return IsToday(last_); }

Outcome DayHistory::RecordDay(const HostVersion& host, const LoadedMsgAreas& msg_areas) {
  DayHistoryRecord day = last_;
  // With ten records, a new day becomes number 11, while a second count of today goes over number
  // 10.
  const int number = file_.Count() + (HasToday() ? 0 : 1);
  const Outcome outcome = GatherFigures(suite_, host, msg_areas, day);
  if (const Status written = file_.Write(number, day); !written) {
    throw ProgramEnd{LogFailure(suite_, written.error())};
  }
  recorded_ = true;
  return outcome;
}

void DayHistory::Undo() {
  if (!std::exchange(recorded_, false)) return;
  // Putting a record back in its place and shortening the file need no room on the disk.
  if (HasToday()) std::ignore = file_.Write(file_.Count(), last_);
  std::ignore = file_.CutBack(length_);
}

Outcome RebuildMonthIndex(const Suite& suite, IndexRebuild rebuild) {
  const std::string path = suite.File(kHistoryIndexFile);
  const auto days = LoadRecords<DayHistoryRecord>(suite.File(kDayHistoryFile));
  const std::vector<HistIndexRecord> months =
      days ? MonthIndex(*days) : std::vector<HistIndexRecord>();
  const Result<std::string> held = FileReadAll(path);
  // Unreadable day records never count as current, so even kWhenStale goes on to log their error.
  const bool current = days && held && *held == BytesOf(std::span(months));
  if (rebuild == IndexRebuild::kWhenStale && current) return Outcome::kDone;

  WriteLog(suite, StatusText("Rebuilding HRBHIST.IDX..."), Echo::kYes);
  // An index that agrees already is not written again, so a full disk cannot fail it.
  const Status written = !days ? days.error() : current ? Status() : ReplaceRecords(path, months);
  return written ? Outcome::kDone : LogFailure(suite, written.error());
}

}  // namespace kestov
