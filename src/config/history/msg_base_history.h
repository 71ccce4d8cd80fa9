// The history of each message area in MSGBASE.HST.
#pragma once

#include "shared/suite.h"

namespace kestov {

/// Takes the whole screen until Esc. Says so and returns when there is no history yet.
void DisplayMsgBaseHistory(const Suite& suite);

}  // namespace kestov
