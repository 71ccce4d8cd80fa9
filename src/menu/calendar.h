// The pop-up calendar.
#pragma once

#include "platform/clock.h"

namespace kestov {

/// Shows the date's month, with its day marked, until a key is pressed.
void ShowCalendar(const Date& date);

}  // namespace kestov
