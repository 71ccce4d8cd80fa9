// The Internet options: a small panel, and behind its first item the web pages' settings.
#pragma once

#include "shared/suite.h"

namespace kestov {

void EditInternetConfig(const Suite& suite);

}  // namespace kestov
