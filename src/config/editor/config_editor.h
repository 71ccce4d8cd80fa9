// The editor of KESTOV.CFG, on five pages.
#pragma once

#include "shared/suite.h"

namespace kestov {

void EditConfiguration(const Suite& suite);

}  // namespace kestov
