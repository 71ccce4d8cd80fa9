/*
 * Converts dates and times between separate fields, day numbers, text and integers. Day numbers
 * make 1 January 1980 day 1 and run through zero to negative values before it; the weekday follows
 * from them alone. The integer conversions check nothing, so a bad number gives fields out of
 * range, which DateToDays() can refuse.
 */
#include "primitives/dates.h"

#include <array>
#include <cstdlib>

#include "primitives/numbers.h"
#include "primitives/text.h"

namespace kestov {
namespace {

// The thirteenth entry lets MonthLength() subtract neighbours for December too: 365 - 334 = 31.
constexpr std::array kDaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

bool IsMonth(int month) { return month >= 1 && month <= 12; }

// The month must be 1 to 12, as it indexes the table unchecked.
int DayNumber(const Date& date) {
  const int years = date.year - 1980;
  // Counts the leap days of the whole years between: 1981 gives (1 + 3) / 4 = 1, for 1980 itself.
  // Before 1980 the division rounds towards zero, so 1977 gives 0 and 1976 gives -1.
  const int leap_days = years >= 0 ? (years + 3) / 4 : years / 4;
  const bool after_leap_day = date.year % 4 == 0 && date.month > 2;
  return years * 365 + leap_days + kDaysBeforeMonth[date.month - 1] + date.day +
         (after_leap_day ? 1 : 0);
}

/// Removes two digits from the text; one separator may stand before each.
std::optional<int> TakeDigitPair(std::string_view& text) {
  // Both digits are required, so "1/2" reads as 12, not as 1. After a failure the text may be
  // partly used up.
  int value = 0;
  for (int place = 0; place < 2; ++place) {
    if (!text.empty() && Contains("/-.", text.substr(0, 1))) text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    value = value * 10 + (text.front() - '0');
    text.remove_prefix(1);
  }
  return value;
}

std::string TwoDigits(int number) {
  // The arithmetic below yields digits only for 0 to 99.
  if (number < 0 || number > 99) return std::to_string(number);
  return {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

std::string DayAndMonth(const Date& date, DateOrder order, char separator) {
  const bool day_first = order == DateOrder::kDayFirst;
  return Concat(TwoDigits(day_first ? date.day : date.month), separator,
                TwoDigits(day_first ? date.month : date.day), separator);
}

}  // namespace

std::optional<int> DateToDays(const Date& date) {
  // The day is not held against the month's length: 31 April passes and gets the number of 1 May.
  if (!IsMonth(date.month) || date.day < 1 || date.day > 31) return std::nullopt;
  if (date.year < 1900 || date.year > 2065) return std::nullopt;
  return DayNumber(date);
}

std::optional<int> DateDmyToDays(std::string_view text) {
  if (text.size() > 10) return std::nullopt;
  const std::optional<int> day = TakeDigitPair(text);
  const std::optional<int> month = TakeDigitPair(text);
  const std::optional<int> first_pair = TakeDigitPair(text);
  if (!day || !month || !first_pair) return std::nullopt;
  // Two digits always mean 19xx here, so 05 is 1905, whereas FullYear() makes it 2005.
  if (text.empty()) return DateToDays({1900 + *first_pair, *month, *day});
  const std::optional<int> second_pair = TakeDigitPair(text);
  if (!second_pair) return std::nullopt;
  return DateToDays({*first_pair * 100 + *second_pair, *month, *day});
}

int TodayAsDays() { return DayNumber(Today()); }

int MonthLength(int year, int month) {
  if (!IsMonth(month)) return 0;
  if (month == 2 && year % 4 == 0) return 29;
  return kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1];
}

// Sunday is 1. Day 1 gives 2 + 1 = 3, a Tuesday; adding 7 keeps the remainder from being negative
// for days before 1980.
int WeekdayOfDays(int day_number) { return ((day_number + 1) % 7 + 7) % 7 + 1; }

std::string WeekdayAbbrev(int weekday) {
  return TrimRight(Slot("SunMonTueWedThuFriSat", weekday - 1, 3));
}

std::string MonthAbbrev(int month) {
  return TrimRight(Slot("JanFebMarAprMayJunJulAugSepOctNovDec", month - 1, 3));
}

// The window runs from 1980 to 2079: 80 gives 1980 and 79 gives 2079.
int FullYear(int two_digit_year) { return two_digit_year + (two_digit_year < 80 ? 2000 : 1900); }

std::string LongDate(const Date& date, DateOrder order, char separator) {
  return DayAndMonth(date, order, separator) + ZeroPadded(date.year, 4);
}

std::string ShortDate(const Date& date, DateOrder order, char separator) {
  return DayAndMonth(date, order, separator) + TwoDigits(std::abs(date.year % 100));
}

std::string IsoDate(const Date& date) {
  return Concat(ZeroPadded(date.year, 4), '-', TwoDigits(date.month), '-', TwoDigits(date.day));
}

std::string ShortTime(const TimeOfDay& time) {
  return Concat(TwoDigits(time.hour), ':', TwoDigits(time.minute));
}

std::string LongTime(const TimeOfDay& time) {
  return Concat(ShortTime(time), ':', TwoDigits(time.second));
}

// 5 March 1999 becomes 5031999: the day's leading zero is lost, but FromDdmmyyyy() still reads it
// back, as it splits from the right.
int ToDdmmyyyy(const Date& date) { return (date.day * 100 + date.month) * 10000 + date.year; }
int ToDdmmyy(const Date& date) { return (date.day * 100 + date.month) * 100 + date.year % 100; }
int ToYyyymmdd(const Date& date) { return (date.year * 100 + date.month) * 100 + date.day; }
int ToHhmmss(const TimeOfDay& time) { return (time.hour * 100 + time.minute) * 100 + time.second; }

Date FromDdmmyyyy(int number) { return {number % 10000, number / 10000 % 100, number / 1000000}; }
// The century is guessed by FullYear(), so 1975 sent through ToDdmmyy() comes back as 2075.
Date FromDdmmyy(int number) { return {FullYear(number % 100), number / 100 % 100, number / 10000}; }
Date FromYyyymmdd(int number) { return {number / 10000, number / 100 % 100, number % 100}; }
TimeOfDay FromHhmmss(int number) { return {number / 10000, number / 100 % 100, number % 100}; }
TimeOfDay FromHhmm(int number) { return {number / 100, number % 100, 0}; }

// The date is in the upper 16 bits and the time in the lower: 0x26656000 is 5 March 1999,
// 12:00:00. Seconds are stored halved, so they come out even. Zero gives month 0 and day 0, which
// DateToDays() refuses.
DateTime UnpackDateTime(std::uint32_t packed) {
  const auto field = [packed](int shift, int bits) {
    return static_cast<int>((packed >> shift) & ((1U << bits) - 1));
  };
  return {{1980 + field(25, 7), field(21, 4), field(16, 5)},
          {field(11, 5), field(5, 6), field(0, 5) * 2}};
}

}  // namespace kestov
