// The number of users and their ages on each day in KESTOV.HST, a month at a time.
#pragma once

#include "shared/suite.h"

namespace kestov {

/// Takes the whole screen until Esc. Says so and returns when the history or its index is missing.
void DisplayUserHistory(const Suite& suite);

}  // namespace kestov
