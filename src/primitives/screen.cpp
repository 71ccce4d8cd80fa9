/*
 * Draws into the console's frame of character cells and passes printing on to the same console.
 * Region functions go through ForEachCell, which cuts the region to the screen, while
 * ScreenPrintAt runs on from row to row. Drawing changes the frame; ScreenRefresh sends it out at
 * once. The cursor that is shown is also the place where printing goes on.
 */
#include "primitives/screen.h"

#include <algorithm>

#include "platform/console.h"

namespace kestov {
namespace {

void Put(Cell& cell, char character, Colour colour) {
  // kKeep leaves the cell's own colour, so new text can take on the background it lands on.
  cell = {character, colour == colour::kKeep ? cell.colour : colour};
}

/// Visits, row by row, the cells of the region that lie on the screen.
template <typename Visit>
void ForEachCell(Rect region, Visit visit) {
  Frame& frame = TheConsole().Draw();
  for (int row = std::max(region.top, 1); row <= std::min(region.bottom, kScreenRows); ++row) {
    const int last = std::min(region.right, kScreenColumns);
    for (int column = std::max(region.left, 1); column <= last; ++column) {
      visit(frame.rows[row - 1][column - 1]);
    }
  }
}

std::vector<Cell> ScreenSaveRegion(Rect region) {
  std::vector<Cell> cells;
  ForEachCell(region, [&cells](const Cell& cell) { cells.push_back(cell); });
  return cells;
}

// Relies on the same row by row order as ScreenSaveRegion; `cells` must hold one cell for each
// that is visited.
void ScreenRestoreRegion(Rect region, const std::vector<Cell>& cells) {
  ForEachCell(region, [next = cells.begin()](Cell& cell) mutable { cell = *next++; });
}

// Four corners, from top left to bottom right, then the horizontal and the vertical line.
// ScreenBox picks them by index, so the order matters.
std::string BoxCharacters(BoxStyle style) {
  if (style == BoxStyle::kSingle) return "┌┐└┘─│"_dos;
  return style == BoxStyle::kDouble ? "╔╗╚╝═║"_dos : "╒╕╘╛═│"_dos;
}

}  // namespace

void ScreenPrintAt(std::string_view text, int row, int column, Colour colour) {
  Frame& frame = TheConsole().Draw();
  // Row 2, column 1 is index 80. A text that starts before the screen has a negative index and
  // loses its first characters: two of them from row 1, column -1.
  int index = (row - 1) * kScreenColumns + column - 1;
  for (const char character : text) {
    if (index >= kScreenRows * kScreenColumns) return;
    if (index >= 0)
      Put(frame.rows[index / kScreenColumns][index % kScreenColumns], character, colour);
    ++index;
  }
}

void ScreenFillRegion(Rect region, Colour colour, char character) {
  ForEachCell(region, [=](Cell& cell) { Put(cell, character, colour); });
}

void ScreenClearRegion(Rect region, Colour colour) { ScreenFillRegion(region, colour, ' '); }

void ScreenColorRegion(Rect region, Colour colour) {
  ForEachCell(region, [colour](Cell& cell) { cell.colour = colour; });
}

void ScreenBox(Rect frame, BoxStyle style, Colour colour) {
  const std::string parts = BoxCharacters(style);
  const std::string edge = Repeat(parts[4], frame.Width() - 2);
  // The sides run the full height, and the two edges printed afterwards put the corners over their
  // ends.
  ScreenFillRegion({frame.top, frame.left, frame.bottom, frame.left}, colour, parts[5]);
  ScreenFillRegion({frame.top, frame.right, frame.bottom, frame.right}, colour, parts[5]);
  ScreenPrintAt(parts[0] + edge + parts[1], frame.top, frame.left, colour);
  ScreenPrintAt(parts[2] + edge + parts[3], frame.bottom, frame.left, colour);
}

void ScreenScrollUp(Rect region) {
  const auto [top, left, bottom, right] = region;
  // The rows are saved in full before any is written, so the overlap does no harm. A region of one
  // row moves nothing and is only blanked.
  ScreenRestoreRegion({top, left, bottom - 1, right},
                      ScreenSaveRegion({top + 1, left, bottom, right}));
  ScreenClearRegion({bottom, left, bottom, right}, colour::kKeep);
}

void ScreenClear() {
  ScreenClearRegion(kWholeScreen, colour::kGrey);
  SetTextColour(colour::kGrey);
  // Printing scrolls in rows 1 to 24, which leaves the last row of the screen out of it.
  SetViewport(1, kStatusRow);
  HideCursor();
}

void ScreenRefresh() { TheConsole().Refresh(); }

void ShowCursor(Position at, CursorShape shape) {
  Locate(at);
  TheConsole().SetCursorShape(shape);
}

void HideCursor() { TheConsole().SetCursorShape(CursorShape::kHidden); }

SavedRegion::SavedRegion(Rect region) : region_(region), cells_(ScreenSaveRegion(region)) {}

// Puts back the cells as they were at construction, over whatever was drawn there since.
// Overlapping regions must therefore end in the reverse order of their making, as nested scopes
// do.
SavedRegion::~SavedRegion() { ScreenRestoreRegion(region_, cells_); }

void PrintText(std::string_view text) { TheConsole().Print(text); }

void EndPrintedLine() { TheConsole().EndLine(); }

void StartPrintedLine() { TheConsole().StartLine(); }

// With 4 characters on the line, column 10 needs 10 - 1 - 4 = 5 blanks, and the next character
// lands in column 10.
void PrintTab(int column) { PrintText(Blanks(column - 1 - TheConsole().line_length())); }

void SetTextColour(Colour colour) { TheConsole().SetTextColour(colour); }

void SetViewport(int top, int bottom) {
  TheConsole().SetViewport(top, bottom);
  Locate({top, 1});
}

void Locate(Position at) { TheConsole().MoveCursor(at); }

Position CursorPosition() { return TheConsole().frame().cursor; }

bool HasTerminal() { return TheConsole().HasDisplay(); }

}  // namespace kestov
