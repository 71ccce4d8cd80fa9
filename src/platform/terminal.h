// The device behind the console: a real terminal, a pair of pipes, or a test's script.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keys.h"

namespace kestov {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

/// Foreground in bits 0 to 3, background in bits 4 to 6, blink in bit 7.
using Colour = std::uint8_t;
inline constexpr Colour kPlainColour = 7;

struct Cell {
  char character = ' ';
  Colour colour = kPlainColour;
  bool operator==(const Cell&) const = default;
};

/// Rows and columns count from 1.
struct Position {
  int row = 1;
  int column = 1;
  bool operator==(const Position&) const = default;
};

enum class CursorShape { kHidden, kUnderline, kBlock };

/// Everything that is on the screen.
struct Frame {
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> rows;
  Position cursor;
  CursorShape cursor_shape = CursorShape::kHidden;
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  /// False under cron and in a pipe, where Show() is never called.
  virtual bool HasDisplay() const = 0;
  /// Takes over the whole display and makes it look like the frame.
  virtual void Show(const Frame& frame) = 0;
  /// Print where the terminal's own cursor stands, leaving the rest of it alone.
  virtual void Stream(std::string_view text, Colour colour) = 0;
  virtual void StreamLineEnd() = 0;
  /// The column, from 1, at which the terminal's own cursor stands; nothing when it cannot tell.
  virtual std::optional<int> CursorColumn() = 0;
  virtual void Bell() = 0;

  /// Waits for a key. Nothing at the end of the input.
  virtual std::optional<Key> ReadKey() = 0;
  /// Waits for a line, which the terminal itself echoes and lets the user correct.
  virtual std::string ReadLine() = 0;
  /// Drops what was typed ahead.
  virtual void DiscardKeys() = 0;
  /// Takes the next key, without waiting, when it has already arrived and is this one.
  virtual bool TakeKeyIfWaiting(Key key) = 0;

  /// Hands the terminal back as it was found, with the cursor below what was shown.
  virtual void Release() = 0;
};

/// The terminal on standard input and output.
std::unique_ptr<Terminal> MakeStandardTerminal();

}  // namespace kestov
