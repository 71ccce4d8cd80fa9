#include "menu/calendar.h"

#include <array>
#include <chrono>

#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr Rect kFrame{2, 55, 13, 78};
constexpr int kFirstWeekRow = 7;
constexpr int kDayWidth = 3;
constexpr int kDaysPerWeek = 7;

constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};

/// 0 for a month that begins on a Sunday.
int FirstWeekday(const Date& date) {
  const std::chrono::sys_days first = std::chrono::year(date.year) / date.month / 1;
  return static_cast<int>(std::chrono::weekday(first).c_encoding());
}

void DrawRule(int row) {
  ScreenPrintAt("╠"_dos + Repeat(glyph::kDoubleHorizontal, kFrame.Inside().Width()) + "╣"_dos, row,
                kFrame.left, colour::kYellowOnBlue);
}

void DrawDays(const Date& date) {
  int place = FirstWeekday(date);
  for (int day = 1; day <= MonthLength(date.year, date.month); ++day, ++place) {
    ScreenPrintAt(PadLeft(Concat(day), kDayWidth), kFirstWeekRow + place / kDaysPerWeek,
                  kFrame.left + 1 + place % kDaysPerWeek * kDayWidth,
                  day == date.day ? colour::kBlueOnGrey : colour::kWhiteOnBlue);
  }
}

}  // namespace

void ShowCalendar(const Date& date) {
  const Popup box(kFrame, BoxStyle::kDouble, colour::kYellowOnBlue, Shadow::kNo);
  ScreenPrintAt(Concat(' ', PadRight(kMonths.at(date.month - 1), 10), ' ', date.year, Blanks(4)), 3,
                58, colour::kWhiteOnBlue);
  DrawRule(4);
  ScreenPrintAt(" Su Mo Tu We Th Fr Sa", 5, kFrame.left + 1, colour::kWhiteOnBlue);
  DrawRule(6);
  DrawDays(date);
  WaitKey();
}

}  // namespace kestov
