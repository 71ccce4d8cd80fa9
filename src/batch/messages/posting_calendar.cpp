/*
 * Converts dates to and from the stored day code and decides from them whether an event is due.
 * Dates are compared as day counts, so intervals run correctly across the ends of months and
 * years.
 */
#include "batch/messages/posting_calendar.h"

#include <chrono>
#include <optional>

namespace kestov {
namespace {

namespace chrono = std::chrono;
using Day = chrono::sys_days;

Day DayOf(const Date& date) { return chrono::year(date.year) / date.month / date.day; }

// Splits the code by thousands: 2024060 is day 60 of 2024, or 29 February. Zero fails the year
// test and so means no date.
std::optional<Day> DayOfCode(int code) {
  const int year = code / 1000;
  const int day_of_year = code % 1000;
  if (year < 1 || year > 9999 || day_of_year < 1 || day_of_year > 366) return std::nullopt;
  return DayOf({year, 1, 1}) + chrono::days(day_of_year - 1);
}

/// That of 29 February is 1 March.
Day Anniversary(Day day) { return chrono::year_month_day(day) + chrono::years(1); }

}  // namespace

int PostingDateCode(const Date& date) {
  const chrono::days since_new_year = DayOf(date) - DayOf({date.year, 1, 1});
  // The difference is 0 on 1 January, hence the added 1: 1 March 2023 is 59 days later and gives
  // 2023060.
  return date.year * 1000 + static_cast<int>(since_new_year.count()) + 1;
}

bool IsPostingDue(const PostControlRecord& event, const Date& today) {
  const Day day = DayOf(today);
  const std::optional<Day> posted = DayOfCode(event.last_posted);
  // More than the given days must have passed: after a posting on the 1st, a fortnightly event is
  // due from the 16th, not the 15th.
  const auto rested = [&](int days) { return !posted || day - *posted > chrono::days(days); };
  switch (event.frequency) {
    case PostFrequency::kEveryRun: return true;
    // c_encoding counts from 0 for Sunday, so the event's day runs from 1 for Sunday to 7 for
    // Saturday.
    case PostFrequency::kWeekly: return chrono::weekday(day).c_encoding() + 1 == event.day;
    case PostFrequency::kFortnightly: return rested(14);
    case PostFrequency::kMonthly: return today.day == event.day;
    case PostFrequency::kEveryTwoMonths: return rested(62);
    case PostFrequency::kQuarterly: return rested(93);
    case PostFrequency::kHalfYearly: return rested(186);
    case PostFrequency::kYearly: return !posted || day >= Anniversary(*posted);
  }
  // Reached when the stored frequency matches no enumerator; such an event is never due.
  return false;
}

}  // namespace kestov
