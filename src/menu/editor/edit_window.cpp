/*
 * Shows part of an EditBuffer in a framed window and turns keys into calls on it. Run alternates
 * between DrawAndWait, which shifts the window until the cursor is in view, draws it and waits for
 * a key, and Handle, which acts on that key. Handle can therefore leave the redrawing to the next
 * round. The text and its cursor live in the buffer; the window adds only its own first line and
 * column.
 */
#include "menu/editor/edit_window.h"

#include <algorithm>

#include "primitives/keyboard.h"
#include "primitives/screen.h"

namespace kestov {
namespace {

constexpr Rect kFrame{4, 3, 21, 78};
constexpr Rect kTextArea = kFrame.Inside();
constexpr int kRows = kTextArea.Height();
constexpr int kWidth = kTextArea.Width();

constexpr Colour kTextColour = colour::kGreen;
constexpr Colour kFrameColour = colour::kLightGreen;
constexpr Colour kBarColour = colour::kBlackOnGrey;

struct Binding {
  Key key;
  void (EditBuffer::*action)();
};

/// The keys that need not know about the window.
constexpr Binding kBindings[] = {
    {key::kBackspace, &EditBuffer::Backspace},
    {key::kDel, &EditBuffer::Delete},
    {key::kEnter, &EditBuffer::NewLine},
    {key::kTab, &EditBuffer::Tab},
    {key::kShiftTab, &EditBuffer::GoToPreviousTabStop},
    {key::Ctrl('N'), &EditBuffer::InsertEmptyLine},
    {key::kIns, &EditBuffer::SwitchMode},
    {key::kCtrlLeft, &EditBuffer::GoToPreviousWord},
    {key::kCtrlRight, &EditBuffer::GoToNextWord},
    {key::kHome, &EditBuffer::GoToLineStart},
    {key::kEnd, &EditBuffer::GoToLineEnd},
};

// The digit over column 11 is 10 / 10 = 1: the tens of columns to its left, of which only the last
// digit is shown.
std::string Ruler(int first_column) {
  std::string ruler;
  for (int offset = first_column - 1; StrLength(ruler) < kWidth; ++offset) {
    if (offset % 10 == 0) {
      ruler += Concat(offset / 10 % 10);
    } else {
      ruler += offset % 10 == 5 ? "┼"_dos : "┬"_dos;
    }
  }
  return ruler;
}

std::string SideBar(int line, int lines_in_use) {
  std::string track = Repeat(glyph::kLightShade, kRows - 2);
  const int last_line = std::max({lines_in_use, line, 2});
  track[(line - 1) * (StrLength(track) - 1) / (last_line - 1)] = glyph::kFullBlock;
  return "↑"_dos + track + "↓"_dos;
}

class EditWindow {
 public:
  explicit EditWindow(EditBuffer& text) : text_(text) {}

  void Run() {
    const SavedRegion under(kFrame);
    for (Key key = DrawAndWait(); key != key::kEsc; key = DrawAndWait()) Handle(key);
    HideCursor();
  }

 private:
  int CursorRow() const { return kTextArea.top + text_.line() - top_; }

  void Handle(Key key) {
    const Binding* binding = std::ranges::find(kBindings, key, &Binding::key);
    if (binding != std::end(kBindings)) return (text_.*binding->action)();
    switch (key) {
      case key::kUp: text_.GoToLine(text_.line() - Step(key)); break;
      case key::kDown: text_.GoToLine(text_.line() + Step(key)); break;
      case key::kLeft:
        if (text_.column() > 1) text_.GoToColumn(text_.column() - Step(key));
        break;
      case key::kRight: text_.GoToColumn(text_.column() + Step(key)); break;
      case key::kCtrlHome: text_.GoToLine(top_); break;
      case key::kCtrlEnd: text_.GoToLine(top_ + kRows - 1); break;
      case key::kPgUp: TurnPage(top_ > 1 ? -kRows : 0); break;
      case key::kPgDn: TurnPage(kRows); break;
      case key::kCtrlPgUp: ShowStart(); break;
      case key::kCtrlPgDn: ShowEnd(); break;
      case key::Ctrl('Y'): FlashAndRemoveLine(); break;
      // Takes the next key without looking it up, so that a key with a job of its own can be
      // entered as a character.
      case key::Ctrl('P'): TypeAnyCharacter(WaitKey()); break;
      default:
        if (IsPrintableKey(key)) TypeAnyCharacter(key);
    }
  }

  /// A held arrow key arrives faster than the window is drawn, so two of them move two places.
  static int Step(Key key) { return TakeKeyIfWaiting(key) ? 2 : 1; }

  void TypeAnyCharacter(Key key) {
    if (!IsExtendedKey(key)) text_.Type(static_cast<char>(key));
  }

  void TurnPage(int lines) {
    top_ = std::clamp(top_ + lines, 1, EditBuffer::kLines - kRows + 1);
    text_.GoToLine(text_.line() + lines);
  }

  void ShowStart() {
    text_.GoToLine(1);
    text_.GoToColumn(1);
  }

  void ShowEnd() {
    text_.GoToTextEnd();
    top_ = std::max(text_.line() - kRows + 1, 1);
  }

  void FlashAndRemoveLine() {
    ScreenColorRegion({CursorRow(), kTextArea.left, CursorRow(), kTextArea.right}, colour::kGrey);
    // The next drawing replaces the colour, so without this pause it would hardly be seen.
    TicksWait(1);
    text_.RemoveLine();
  }

  Key DrawAndWait() {
    top_ = std::clamp(top_, text_.line() - kRows + 1, text_.line());
    left_ = std::clamp(left_, text_.column() - kWidth + 1, text_.column());
    DrawFrame();
    for (int row = 0; row < kRows; ++row) {
      // Fit pads with blanks to the edge, which wipes what the row showed before.
      ScreenPrintAt(Fit(Columns(text_.Line(top_ + row), left_, left_ + kWidth - 1), kWidth),
                    kTextArea.top + row, kTextArea.left, kTextColour);
    }
    ShowCursor({CursorRow(), kTextArea.left + text_.column() - left_},
               text_.inserting() ? CursorShape::kBlock : CursorShape::kUnderline);
    return WaitKey();
  }

  void DrawFrame() const {
    // The box comes first, since the ruler, the side bar and the numbers are printed over its
    // border.
    ScreenBox(kFrame, BoxStyle::kSingle, kFrameColour);
    ScreenPrintAt(Ruler(left_), kFrame.top, kTextArea.left, kBarColour);
    for (int row = kTextArea.top; const char cell : SideBar(text_.line(), text_.LinesInUse())) {
      ScreenPrintAt(Concat(cell), row++, kFrame.right, kBarColour);
    }
    ScreenPrintAt(PadLeft(Concat(text_.line()), 4), kFrame.bottom, 4, colour::kWhiteOnGreen);
    ScreenPrintAt(":", kFrame.bottom, 8, colour::kDarkGreyOnGreen);
    ScreenPrintAt(PadLeft(Concat(text_.column()), 3), kFrame.bottom, 9, colour::kWhiteOnGreen);
    // The numbers take columns 4 to 11. Two arrows and 74 - 10 = 64 shaded cells fill the rest, 12
    // to 77.
    ScreenPrintAt("←"_dos + Repeat(glyph::kLightShade, kWidth - 10) + "→"_dos, kFrame.bottom, 12,
                  kBarColour);
  }

  EditBuffer& text_;
  int top_ = 1;  ///< The first line and column in the window.
  int left_ = 1;
};

}  // namespace

void EditTextLines(EditBuffer& text) { EditWindow(text).Run(); }

}  // namespace kestov
