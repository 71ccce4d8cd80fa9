// A window on a text, with scrolling and a search on F3. Esc leaves it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/terminal.h"

namespace kestov {

void ViewText(std::string_view title, std::vector<std::string> lines, Colour colour);

/// Shows nothing when the file cannot be read.
Status ViewTextFile(std::string_view path, Colour colour);

}  // namespace kestov
