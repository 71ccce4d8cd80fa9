// How the jobs sign their screens and lists.
#pragma once

#include <string_view>

namespace kestov::credit {

inline constexpr std::string_view kProgram = "KSTVMISC v1.05";
/// Follows msg::kGeneratedBy in a screen's footer.
inline constexpr std::string_view kAfterGeneratedBy = " (KSTVMISC)";

}  // namespace kestov::credit
