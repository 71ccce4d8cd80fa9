// The calls and minutes of each day in KESTOV.HST, by node and by speed.
#pragma once

#include "shared/suite.h"

namespace kestov {

/// Takes the whole screen until Esc. Says so and returns when there is no history yet.
void DisplayCallHistory(const Suite& suite);

}  // namespace kestov
