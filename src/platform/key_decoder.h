// Turns what xterm, tmux and the Linux console send into key codes.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/keys.h"

namespace kestov {

struct DecodedKey {
  Key key;             ///< key::kNone for a sequence that means nothing to us.
  std::size_t length;  ///< The bytes that it took.
};

/// The first key of the input, or nothing while the input may be the start of a longer sequence.
std::optional<DecodedKey> DecodeKey(std::string_view input);

/// What such a start means when no more follows.
DecodedKey DecodeUnfinishedKey(std::string_view input);

}  // namespace kestov
