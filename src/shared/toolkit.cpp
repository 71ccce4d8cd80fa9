/*
 * Draws the frames, boxes, status line and prompts of the interactive screens straight onto the
 * 80-column text screen. The plain drawing functions leave their work in place, while Popup and
 * ShowMessageBox() save the covered cells before they draw and give them back when the saving
 * object goes. Later drawing covers earlier drawing, so backgrounds and frames go down before the
 * text.
 */
#include "shared/toolkit.h"

#include "platform/process.h"
#include "primitives/numbers.h"

namespace kestov {
namespace {

constexpr Rect kStatusLine{kStatusRow, 1, kStatusRow, kScreenColumns};

}  // namespace

void DrawBox(Rect frame, BoxStyle style, Colour colour) {
  ScreenBox(frame, style, colour);
  ScreenClearRegion(frame.Inside(), colour);
}

// Only colours change, so the text under the shadow stays. A frame that ends at row 13, column 70
// is shaded as far as row 14, column 72.
void DrawShadow(Rect frame) {
  const auto [top, left, bottom, right] = frame;
  ScreenColorRegion({bottom + 1, left + 2, bottom + 1, right + 2}, colour::kShadow);
  ScreenColorRegion({top + 1, right + 1, bottom, right + 2}, colour::kShadow);
}

void DrawShadowBox(std::string_view title, Rect frame, Colour colour) {
  DrawBox(frame, BoxStyle::kDouble, colour);
  DrawShadow(frame);
  if (!title.empty()) ScreenPrintAt(Concat(' ', title, ' '), frame.top, frame.left + 2, colour);
}

// The title ends just left of the corner: with the right edge at 80, a title of 5 characters takes
// columns 75 to 79.
void DrawTitledPanel(std::string_view title, Rect frame) {
  ScreenBox(frame, BoxStyle::kDouble, colour::kLightCyan);
  ScreenClearRegion(frame.Inside(), colour::kBlack);
  ScreenPrintAt(title, frame.top, frame.right - StrLength(title), colour::kWhiteOnBlue);
}

void DrawSeparator(int row, Colour colour) {
  ScreenPrintAt("├"_dos + Repeat(glyph::kHorizontal, 78) + "┤"_dos, row, 1, colour);
}

// under_ is initialised before the body draws, so it holds what lay there before the box. It has
// to cover the shadow too, or the darkened cells would stay behind.
Popup::Popup(Rect frame, BoxStyle style, Colour colour, Shadow shadow)
    : under_(shadow == Shadow::kYes ? frame.WithShadow() : frame) {
  DrawBox(frame, style, colour);
  if (shadow == Shadow::kYes) DrawShadow(frame);
}

Popup::Popup(std::string_view title, Rect frame, Colour colour) : under_(frame.WithShadow()) {
  DrawShadowBox(title, frame, colour);
}

void ShowStatusLine(std::string_view text, Colour colour, Colour background) {
  ScreenClearRegion(kStatusLine, background);
  ScreenPrintAt(Left(text, kScreenColumns), kStatusRow, 1, colour);
}

void DrawScreenFrame(const Suite& suite, std::string_view title) {
  ScreenClear();
  DrawBox(kScreenFrame, BoxStyle::kSingle, suite.ScreenColour(1));
  ScreenPrintAt(title, 1, 1, colour::kWhite);
  ShowFreeMemory();
  ScreenPrintAt("F1=Help", 1, 73, colour::kYellow);
}

void ShowFreeMemory() {
  const FreeMemory memory = MeasureFreeMemory();
  ScreenPrintAt(Concat("Mem: ", memory.far_bytes, '/', memory.string_bytes), 1, 52, colour::kGreen);
}

void DrawShadedScreen(Colour colour) {
  ScreenClear();
  ScreenFillRegion(kScreenFrame, colour, glyph::kMediumShade);
}

void DrawMenuBackdrop(std::string_view line_1, std::string_view line_2) {
  constexpr Rect kCredits{18, 20, 21, 60};
  constexpr int kCreditWidth = 38;
  DrawShadedScreen();
  ScreenPrintAt(Repeat(glyph::kDoubleHorizontal, kScreenColumns), 2, 1, colour::kBlue);
  ScreenPrintAt(Repeat(glyph::kHorizontal, kScreenColumns), 23, 1, colour::kBlue);
  ShowFreeMemory();
  ScreenBox(kCredits, BoxStyle::kSingle, colour::kBlue);
  ScreenClearRegion(kCredits.Inside(), colour::kBlack);
  ScreenPrintAt(Left(line_1, kCreditWidth), 19, 22, colour::kYellow);
  ScreenPrintAt(Left(line_2, kCreditWidth), 20, 22, colour::kYellow);
}

void DrawMessageBox(std::string_view text) {
  constexpr Rect kFrame{9, 11, 13, 70};
  const std::string shown = Left(text, kFrame.Inside().Width());
  DrawBox(kFrame, BoxStyle::kSingle, colour::kYellowOnRed);
  DrawShadow(kFrame);
  // Centred between columns 11 and 70: the longest text, 58 characters, runs from column 12 to 69
  // and just fills the inside.
  ScreenPrintAt(shown, 11, Half(82 - StrLength(shown)), colour::kYellowOnRed);
  ShowStatusLine("");
}

Key ShowMessageBox(std::string_view text) {
  const SavedRegion under_box(kMessageBoxRegion);
  const SavedRegion status_line(kStatusLine);
  DrawMessageBox(text);
  // Has to follow DrawMessageBox(), which clears the status line.
  ShowStatusLine("Press any key to continue, ESC to exit");
  TonePlay(Tune::kQuestion);
  return WaitKey();
}

Key AskSaveChanges() {
  TonePlay(Tune::kQuestion);
  const Popup box({10, 28, 14, 53}, BoxStyle::kSingle, colour::kYellowOnRed);
  ScreenPrintAt("Save Changes (Y/N)?", 12, 30, colour::kYellowOnRed);
  // Any key ends the question, so the caller decides which ones mean yes. The box stays up during
  // the wait, as it goes only after the key is known.
  return UpperCaseKey(WaitKey());
}

}  // namespace kestov
