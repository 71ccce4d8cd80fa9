// Who called today and yesterday, and who is on line.
#include "records/host_system.h"
#include "sample_board/pieces.h"

namespace kestov::sample {
namespace {

constexpr int kCallsToday = 26;
constexpr int kCallsYesterday = 43;
// The figures must fit one day. The last of 43 calls starts by minute 42 * 32 + 31 = 1375 and ends
// by 1415, before midnight at 1440; a 44th could run past it.
constexpr int kMinutesBetweenCalls = 32;

// Hours and minutes become one decimal number: minute 135 is 2:15 and gives 215.
int Hhmm(int minute_of_day) { return minute_of_day / 60 * 100 + minute_of_day % 60; }

HostCallerRecord Call(Random& random, const User& user, int minute, bool local) {
  HostCallerRecord call{};
  call.node = static_cast<std::uint8_t>(random.Between(1, kNodesInUse));
  call.name = user.record.name.text();
  call.location = user.details.location.text();
  call.speed = local ? 0 : random.Pick(kLineSpeeds);
  call.log_in = Hhmm(minute);
  call.log_off = Hhmm(minute + random.Between(2, 40));
  call.activities = Flags<Activity>(static_cast<std::uint8_t>(random.Between(0, 255)));
  // The random byte may have set this bit already, so it is set again last. A local call is never
  // marked as a new user's.
  call.activities.Set(Activity::kNewUser, !local && random.Percent(8));
  return call;
}

// Each call starts within its own 32 minutes, so the list is in order of log-in. Calls 4, 15, 26
// and 37, counted from zero, are local ones by the first user; today's 26 calls reach only the
// first two of these.
std::vector<HostCallerRecord> DayOfCalls(Random& random, const Users& users, int count) {
  std::vector<HostCallerRecord> calls;
  for (int index = 0; index < count; ++index) {
    const bool local = index % 11 == 4;
    const User& user = local ? users.front() : random.Pick(users);
    const int minute = index * kMinutesBetweenCalls + random.Between(0, kMinutesBetweenCalls - 1);
    calls.push_back(Call(random, user, minute, local));
  }
  return calls;
}

// The call count is the sum over all users, not the length of a day's list. The record passed in
// must be the latest call, as its name and time are copied.
HostSysInfo SysInfo(const Users& users, const HostCallerRecord& last_call) {
  HostSysInfo info{};
  for (const User& user : users) info.calls += user.details.calls;
  info.last_caller = last_call.name.text();
  info.users = std::ssize(users);
  info.last_call_time = last_call.log_in;
  return info;
}

HostNodeStatus ActiveNode(const User& user, int speed) {
  HostNodeStatus node{};
  node.user_name = user.record.name.text();
  node.alias = user.record.alias.text();
  node.location = user.details.location.text();
  node.speed = speed;
  return node;
}

HostNodeStatus EmptyNode(NodeState state) {
  HostNodeStatus node{};
  node.state = state;
  return node;
}

}  // namespace

void WriteCallers(Board& board, const Users& users) {
  // Today's calls are kept because their last one also goes into the system information. They are
  // drawn before yesterday's.
  const auto today = DayOfCalls(board.random, users, kCallsToday);
  board.WriteRecords(InHost(kTodaysCallersFile), today);
  board.WriteRecords(InHost(kYesterdaysCallersFile),
                     DayOfCalls(board.random, users, kCallsYesterday));
  board.Write(InHost(kSysInfoFile), BytesOf(SysInfo(users, today.back())));
  // There must be at least one user, as the last and the middle one are shown on line.
  board.WriteRecords(Concat(kNodeDirectory, kNodeStatusFile),
                     std::vector{ActiveNode(users.back(), 28800), EmptyNode(NodeState::kWaiting),
                                 ActiveNode(users[users.size() / 2], 14400),
                                 EmptyNode(NodeState::kIdle), EmptyNode(NodeState::kStarting)});
}

}  // namespace kestov::sample
