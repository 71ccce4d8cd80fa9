#include "records/history.h"

#include "primitives/numbers.h"

namespace kestov {

int DayOfYearIndex(const Date& date, std::string_view month_lengths) {
  constexpr int kLastSlotOfFebruary = 59;
  int slot = date.day;
  for (int month = 1; month < date.month; ++month) {
    slot += WholeValue(Slot(month_lengths, month - 1, 2));
  }
  if (date.year % 4 != 0 && slot > kLastSlotOfFebruary) ++slot;
  return std::clamp(slot, 1, 366) - 1;
}

}  // namespace kestov
