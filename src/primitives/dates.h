// Day numbers, and the forms in which dates and times are stored and shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace kestov {

/// The day number, 1 January 1980 being day 1. Nothing unless the year is 1900 to 2065, the month
/// 1 to 12 and the day 1 to 31; a day beyond the month's end runs on into the next month.
std::optional<int> DateToDays(const Date& date);
/// The same for a text of two-digit fields, day first, with or without separators.
/// A two-digit year is 19yy.
std::optional<int> DateDmyToDays(std::string_view text);
/// Today's day number.
int TodayAsDays();

/// Every fourth year is a leap year. 0 for a month outside 1 to 12.
int MonthLength(int year, int month);

/// 1 for Sunday to 7 for Saturday.
int WeekdayOfDays(int day_number);
/// Empty for a number out of range.
std::string WeekdayAbbrev(int weekday);
std::string MonthAbbrev(int month);

/// 80 to 99 are 19yy, the others 20yy.
int FullYear(int two_digit_year);

enum class DateOrder { kDayFirst, kMonthFirst };

/// "05-03-1998" and "05-03-98".
std::string LongDate(const Date& date, DateOrder order = DateOrder::kDayFirst,
                     char separator = '-');
std::string ShortDate(const Date& date, DateOrder order = DateOrder::kDayFirst,
                      char separator = '-');
/// "1998-03-05".
std::string IsoDate(const Date& date);
/// "09:07" and "09:07:05".
std::string ShortTime(const TimeOfDay& time);
std::string LongTime(const TimeOfDay& time);

// Dates and times whose digits are stored as one decimal number.
int ToDdmmyyyy(const Date& date);
int ToDdmmyy(const Date& date);
int ToYyyymmdd(const Date& date);
int ToHhmmss(const TimeOfDay& time);
Date FromDdmmyyyy(int number);
Date FromDdmmyy(int number);
Date FromYyyymmdd(int number);
TimeOfDay FromHhmmss(int number);
TimeOfDay FromHhmm(int number);

/// Splits a DOS file stamp: the date in the high word, the time in the low word.
DateTime UnpackDateTime(std::uint32_t packed);

}  // namespace kestov
