// Drawing on the 80x25 text screen, and printing lines that scroll. Rows and columns count from 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "primitives/colours.h"
#include "primitives/text.h"

namespace kestov {

/// All four edges belong to the rectangle.
struct Rect {
  int top;
  int left;
  int bottom;
  int right;

  constexpr int Width() const { return right - left + 1; }
  constexpr int Height() const { return bottom - top + 1; }
  constexpr Rect Inside() const { return {top + 1, left + 1, bottom - 1, right - 1}; }
  /// Grown by the row and the two columns on which a frame's shadow falls.
  constexpr Rect WithShadow() const { return {top, left, bottom + 1, right + 2}; }
};

inline constexpr Rect kWholeScreen{1, 1, kScreenRows, kScreenColumns};
inline constexpr int kStatusRow = 24;

enum class BoxStyle { kSingle, kDouble, kDoubleHorizontal };

/// A text that passes the right edge goes on in the next row. The cursor does not move.
void ScreenPrintAt(std::string_view text, int row, int column, Colour colour);
inline void ScreenPrintAt(std::string_view text, Position at, Colour colour) {
  ScreenPrintAt(text, at.row, at.column, colour);
}
void ScreenFillRegion(Rect region, Colour colour, char character);
void ScreenClearRegion(Rect region, Colour colour);
/// Changes the colours and keeps the characters.
void ScreenColorRegion(Rect region, Colour colour);
/// The frame only; the inside is not touched.
void ScreenBox(Rect frame, BoxStyle style, Colour colour);
/// Moves the rows up by one and blanks the last.
void ScreenScrollUp(Rect region);
/// Blanks everything, hides the cursor, and starts printing anew at the top in plain grey.
void ScreenClear();
/// Sends what was drawn without waiting for the next key.
void ScreenRefresh();

void ShowCursor(Position at, CursorShape shape = CursorShape::kUnderline);
void HideCursor();

/// Keeps a rectangle's cells, and puts them back when it goes out of scope.
class SavedRegion {
 public:
  explicit SavedRegion(Rect region);
  SavedRegion(const SavedRegion&) = delete;
  SavedRegion& operator=(const SavedRegion&) = delete;
  ~SavedRegion();

 private:
  Rect region_;
  std::vector<Cell> cells_;
};

// Printed lines are all that is seen without a terminal. Pieces are whatever Concat() takes.

void PrintText(std::string_view text);
void EndPrintedLine();
/// A new line, unless the cursor already stands at the start of one, also after another program.
void StartPrintedLine();

template <typename... Pieces>
void Print(const Pieces&... pieces) {
  PrintText(Concat(pieces...));
}

template <typename... Pieces>
void PrintLine(const Pieces&... pieces) {
  Print(pieces...);
  EndPrintedLine();
}

/// Blanks up to the column, or none when the line is already past it.
void PrintTab(int column);
void SetTextColour(Colour colour);
/// Printing goes on at row `top` and scrolls between it and `bottom`.
void SetViewport(int top, int bottom);
/// Printing goes on at this place.
void Locate(Position at);
Position CursorPosition();

/// False under cron and in a pipe.
bool HasTerminal();

}  // namespace kestov
