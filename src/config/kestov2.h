// KESTOV2: does the one thing that the menu asked for, and starts the menu again.
#pragma once

#include <string>

#include "shared/program.h"

namespace kestov {

/// Ends by becoming the menu, or else with a refusal or a fatal report.
[[noreturn]] Outcome RunKestov2(const std::string& tail);

}  // namespace kestov
