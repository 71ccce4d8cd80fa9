// The local date and time.
#pragma once

#include <chrono>
#include <compare>
#include <ctime>
#include <optional>

namespace kestov {

/// A date as it was stored or typed; it need not exist in the calendar.
struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  auto operator<=>(const Date&) const = default;  // NOLINT(modernize-use-nullptr)
};

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  auto operator<=>(const TimeOfDay&) const = default;
};

struct DateTime {
  Date date;
  TimeOfDay time;
  auto operator<=>(const DateTime&) const = default;
};

DateTime Now();
inline Date Today() { return Now().date; }

/// Makes Now() give this moment, or the real one again. The system's clock is not touched.
void FixClock(std::optional<DateTime> moment);

DateTime ToLocalTime(std::time_t moment);
std::time_t FromLocalTime(const DateTime& moment);

void Sleep(std::chrono::milliseconds duration);

}  // namespace kestov
