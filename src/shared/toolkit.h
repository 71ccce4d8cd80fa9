// The ready-made pieces of the interactive screens: frames, boxes, panels and the status line.
#pragma once

#include <string_view>

#include "primitives/keyboard.h"
#include "primitives/screen.h"
#include "shared/suite.h"

namespace kestov {

/// The frame with its inside cleared, both in one colour.
void DrawBox(Rect frame, BoxStyle style, Colour colour);
/// Darkens the row below and the two columns to the right of a frame.
void DrawShadow(Rect frame);
/// A double frame with a shadow, and the title, if any, near its top left corner.
void DrawShadowBox(std::string_view title, Rect frame, Colour colour);
/// A cyan double frame, black inside, with the title at its top right corner. It has no shadow.
void DrawTitledPanel(std::string_view title, Rect frame);
/// A line across the screen frame.
void DrawSeparator(int row, Colour colour);

/// The frame of a box whose right edge lies `width` columns right of its left edge.
constexpr Rect BoxAt(int width, int height, int left, int top) {
  return {top, left, top + height - 1, left + width};
}

enum class Shadow { kNo, kYes };

/// A box that is on the screen for as long as this object lives.
class Popup {
 public:
  Popup(Rect frame, BoxStyle style, Colour colour, Shadow shadow = Shadow::kYes);
  /// As DrawShadowBox() draws it.
  Popup(std::string_view title, Rect frame, Colour colour);

 private:
  SavedRegion under_;
};

/// Clears row 24 in the background colour and shows the text there.
void ShowStatusLine(std::string_view text, Colour colour = colour::kWhite,
                    Colour background = colour::kBlack);

/// The frame from row 2 to row 23, and the part of the screen inside it.
inline constexpr Rect kScreenFrame{2, 1, 23, 80};
/// Clears the screen and draws that frame under a title line, free memory included.
void DrawScreenFrame(const Suite& suite, std::string_view title);
void ShowFreeMemory();
/// Clears the screen and fills rows 2 to 23 with the shaded pattern.
void DrawShadedScreen(Colour colour = colour::kGrey);
void DrawMenuBackdrop(std::string_view line_1, std::string_view line_2);

/// Draws the red message box and clears the status line. Nothing is restored.
void DrawMessageBox(std::string_view text);
/// What DrawMessageBox() covers, the status line apart.
inline constexpr Rect kMessageBoxRegion{9, 11, 14, 72};
/// Shows the message box until a key is pressed, and gives the key.
Key ShowMessageBox(std::string_view text);

/// Asks "Save Changes (Y/N)?" and gives the key, in upper case.
Key AskSaveChanges();

}  // namespace kestov
