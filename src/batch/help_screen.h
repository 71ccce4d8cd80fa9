// The list of KSTVMISC's functions.
#pragma once

#include "shared/suite.h"

namespace kestov {

void ShowBatchHelp(const Suite& suite);

}  // namespace kestov
