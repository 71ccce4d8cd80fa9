// The escape sequences that turn one frame into the next.
#pragma once

#include <optional>
#include <string>

#include "platform/terminal.h"

namespace kestov {

struct DisplaySize {
  int rows = kScreenRows;
  int columns = kScreenColumns;
  bool operator==(const DisplaySize&) const = default;
};

/// Only what differs from `shown`, which is nothing when the display's content is unknown.
std::string EncodeFrame(const std::optional<Frame>& shown, const Frame& next, DisplaySize size);

std::string EncodeColour(Colour colour);
std::string EncodeMove(Position to);

}  // namespace kestov
