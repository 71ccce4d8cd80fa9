// The pop-up in which the sysop switches nine yes/no flags of a message area.
#pragma once

#include <array>

#include "shared/suite.h"

namespace kestov {

inline constexpr int kStatusFlagCount = 9;
using StatusFlags = std::array<bool, kStatusFlagCount>;

/// Enter switches a flag, and Esc ends. The labels come from HRBTOOLS.LNG.
void EditStatusFlags(const Suite& suite, StatusFlags& flags);

}  // namespace kestov
