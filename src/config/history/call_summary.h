// The calls and minutes of all recorded days together.
#pragma once

#include "config/history/history_display.h"

namespace kestov {

/// Shows the summary until a key is pressed, and then puts the screen back.
void ShowCallSummary(const Suite& suite, const DayHistory& days);

}  // namespace kestov
