/*
 * Gives the local time, from the system or from one fixed moment shared by the whole process, and
 * converts between time_t and calendar fields.
 */
#include "platform/clock.h"

#include <thread>

namespace kestov {
namespace {

std::optional<DateTime> fixed_moment;

}  // namespace

DateTime Now() { return fixed_moment ? *fixed_moment : ToLocalTime(std::time(nullptr)); }

void FixClock(std::optional<DateTime> moment) { fixed_moment = moment; }

DateTime ToLocalTime(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
          {local.tm_hour, local.tm_min, local.tm_sec}};
}

std::time_t FromLocalTime(const DateTime& moment) {
  std::tm local{};
  local.tm_year = moment.date.year - 1900;
  local.tm_mon = moment.date.month - 1;
  local.tm_mday = moment.date.day;
  local.tm_hour = moment.time.hour;
  local.tm_min = moment.time.minute;
  local.tm_sec = moment.time.second;
  // Lets mktime work out whether summer time applies; 0 would put a summer moment an hour off.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

void Sleep(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

}  // namespace kestov
