// KESTOV, the nightly pass over the file base.
#pragma once

#include <string>

#include "shared/program.h"

namespace kestov {

Outcome RunProcessor(const std::string& tail);

}  // namespace kestov
