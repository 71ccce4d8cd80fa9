#include "batch/users/user_notification.h"

#include <span>

#include "batch/host_tool.h"
#include "primitives/numbers.h"

namespace kestov {
namespace {

constexpr std::string_view kNotificationFile = "KESTOV.NOT";

bool IsRemark(const std::string& line) {
  return line.empty() || line.front() == ';' || line.front() == ' ';
}

/// As it was written: only two digits can be today's day.
std::string DayOfMonth(std::string_view line) {
  const std::string day = Left(line, 2);
  return WholeValue(day) > 31 ? "01" : day;
}

Outcome SendLists(const Suite& suite, std::span<const std::string> users) {
  Outcome outcome = Outcome::kDone;
  int sent = 0;
  for (const std::string& user : users) {
    const Outcome sending = RunHostToolForJob(
        suite, {.program = "HrbNet", .arguments = {"-LIST", "-U" + user}, .discard_output = true});
    outcome |= sending;
    if (sending == Outcome::kFailed) continue;
    ++sent;
    WriteLog(suite, suite.Text(msg::kNotifySent) + user, Echo::kYes);
  }
  WriteLog(suite, StatusText("NOTIFY: ", sent, " messages created"), Echo::kYes);
  return outcome;
}

Outcome NotifyIfDue(const Suite& suite) {
  const std::string path = suite.File(kNotificationFile);
  if (!FileExists(path)) {
    WriteLog(suite, suite.Text(msg::kNotifyNoFile), Echo::kYes);
    return Outcome::kDone;
  }
  auto lines = LoadTextFile(path);
  if (!lines) return LogFailure(suite, lines.error());
  if (lines->empty()) {
    WriteLog(suite, suite.Text(msg::kNotifyEmptyFile), Echo::kYes);
    return SendLists(suite, {});
  }
  std::erase_if(*lines, IsRemark);
  if (lines->empty()) return Outcome::kDone;

  const Date today = Today();
  const std::string day = DayOfMonth(lines->front());
  if (day == ZeroPadded(today.day, 2)) return SendLists(suite, std::span(*lines).subspan(1));
  WriteLog(suite,
           Concat(suite.Text(msg::kNotifyNotToday), ' ', day, '-', ZeroPadded(today.month, 2), '-',
                  today.year),
           Echo::kYes);
  return Outcome::kDone;
}

}  // namespace

Outcome NotifyUsers(const JobRequest& request) {
  const Suite& suite = request.suite;
  WriteLog(suite, suite.Text(msg::kNotifyStarted), Echo::kYes);
  const Outcome outcome = NotifyIfDue(suite);
  WriteLog(suite, suite.Text(msg::kNotifyEnded), Echo::kYes);
  return outcome;
}

}  // namespace kestov
