#include "platform/frame_encoder.h"

#include <algorithm>

#include "platform/code_page.h"

namespace kestov {
namespace {

std::string EncodeCells(const std::optional<Frame>& shown, const Frame& next, DisplaySize size) {
  std::string out;
  std::optional<Colour> pen;
  std::optional<Position> at;
  for (int row = 0; row < std::min(size.rows, kScreenRows); ++row) {
    for (int column = 0; column < std::min(size.columns, kScreenColumns); ++column) {
      const Cell& cell = next.rows[row][column];
      if (shown && shown->rows[row][column] == cell) continue;
      const Position here{row + 1, column + 1};
      if (at != here) out += EncodeMove(here);
      if (pen != cell.colour) out += EncodeColour(cell.colour);
      out += ToUtf8({&cell.character, 1});
      pen = cell.colour;
      at = {here.row, here.column + 1};
    }
  }
  return out;
}

std::string EncodeCursor(const Frame& frame) {
  if (frame.cursor_shape == CursorShape::kHidden) return "";
  const char* shape = frame.cursor_shape == CursorShape::kBlock ? "\x1B[1 q" : "\x1B[3 q";
  return EncodeMove(frame.cursor) + shape + "\x1B[?25h";
}

}  // namespace

std::string EncodeFrame(const std::optional<Frame>& shown, const Frame& next, DisplaySize size) {
  const std::string cells = EncodeCells(shown, next, size);
  if (shown && cells.empty() && EncodeCursor(*shown) == EncodeCursor(next)) return "";

  std::string out;
  if (!shown || shown->cursor_shape != CursorShape::kHidden) out += "\x1B[?25l";
  // Wrapping goes off, or the bottom right cell would scroll a 24-row display.
  if (!shown) out += "\x1B[?7l\x1B[0m\x1B[2J";
  return out + cells + EncodeCursor(next);
}

std::string EncodeColour(Colour colour) {
  // The PC counts blue, green, red; terminals count red, green, blue.
  constexpr std::string_view kHue = "04261537";
  std::string out = (colour & 0x80) != 0 ? "\x1B[0;5;" : "\x1B[0;";
  out +=
      {(colour & 0x08) != 0 ? '9' : '3', kHue[colour & 7], ';', '4', kHue[(colour >> 4) & 7], 'm'};
  return out;
}

std::string EncodeMove(Position to) {
  return "\x1B[" + std::to_string(to.row) + ';' + std::to_string(to.column) + 'H';
}

}  // namespace kestov
