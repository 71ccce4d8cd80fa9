/*
 * Reads keys and runs two small prompts on the shared console. ScreenEditField loops over drawing,
 * waiting and FieldEdit::Handle until a key ends the edit, and FieldEdit changes the caller's text
 * and cursor directly. ScreenAskYesNo takes a single key and leaves its meaning to the caller.
 */
#include "primitives/keyboard.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/console.h"
#include "primitives/screen.h"

namespace kestov {
namespace {

// The text keeps its length through each edit, because that length is the width of the field.
class FieldEdit {
 public:
  FieldEdit(std::string& text, int& cursor) : original_(text), text_(text), cursor_(cursor) {}

  CursorShape shape() const { return inserting_ ? CursorShape::kBlock : CursorShape::kUnderline; }

  /// False when the key ends the edit.
  bool Handle(Key key) {
    switch (key) {
      case key::kLeft: return Move(-1);
      case key::kRight: return Move(+1);
      case key::kHome: cursor_ = 0; return true;
      // Goes just behind the last non-blank, but stays in the field: offset 2 for "AB   ", 4 for
      // "ABCDE".
      case key::kEnd: cursor_ = std::min(StrLength(TrimRight(text_)), Last()); return true;
      case key::kDel: return Delete();
      // At offset 0 the move fails, so nothing is deleted and the key ends the edit.
      case key::kBackspace: return Move(-1) && Delete();
      case key::kIns: inserting_ = !inserting_; return true;
      case key::Alt('C'):
        text_ = Blanks(StrLength(text_));
        cursor_ = 0;
        return true;
      case key::Alt('R'): text_ = original_; return true;
      default: return IsPrintableKey(key) && Type(static_cast<char>(key));
    }
  }

 private:
  int Last() const { return StrLength(text_) - 1; }

  bool Move(int step) {
    if (cursor_ + step < 0 || cursor_ + step > Last()) return false;
    cursor_ += step;
    return true;
  }

  bool Delete() {
    // The added blank makes up for the erased character: "ABCD" at offset 1 becomes "ACD ".
    text_.erase(cursor_, 1) += ' ';
    return true;
  }

  bool Type(char character) {
    // Opens a gap and drops the last character: X typed at offset 1 of "ABCD" gives "AXBC".
    if (inserting_) text_.insert(cursor_, 1, ' ').pop_back();
    text_[cursor_] = character;
    // A character typed in the last place is stored, but the move fails and so ends the edit.
    return Move(+1);
  }

  const std::string original_;
  std::string& text_;
  int& cursor_;
  bool inserting_ = false;
};

}  // namespace

Key WaitKey() { return TheConsole().ReadKey(); }

Key KeyWaitFresh() {
  TheConsole().DiscardKeys();
  return WaitKey();
}

bool TakeKeyIfWaiting(Key key) { return TheConsole().TakeKeyIfWaiting(key); }

std::string ReadTypedLine() { return TheConsole().ReadLine(); }

void TicksWait(int ticks) {
  if (!HasTerminal()) return;
  ScreenRefresh();
  Sleep(std::chrono::milliseconds(55) * ticks);
}

void TonePlay(Tune /*tune*/) { TheConsole().Bell(); }

Key ScreenEditField(std::string& text, int& cursor, Position at, Colour colour) {
  FieldEdit edit(text, cursor);
  Key key = key::kNone;
  do {
    ScreenPrintAt(text, at, colour);
    ShowCursor({at.row, at.column + cursor}, edit.shape());
    key = WaitKey();
  } while (edit.Handle(key));
  // The key that ended the loop may have changed the text, as a character typed in the last place
  // does.
  ScreenPrintAt(text, at, colour);
  HideCursor();
  return key;
}

Key ScreenAskYesNo(std::string_view prompt, char suggestion, Position at, Colour prompt_colour,
                   Colour answer_colour) {
  const Position answer_at{at.row, at.column + StrLength(prompt)};
  ScreenPrintAt(prompt, at, prompt_colour);
  ScreenPrintAt(Concat(suggestion), answer_at, answer_colour);
  ShowCursor(answer_at);
  const Key key = UpperCaseKey(WaitKey());
  HideCursor();
  // Only the display falls back on the suggestion. Enter is returned as Enter, so the caller must
  // apply the suggestion itself.
  const char answer = key == 'Y' || key == 'N' ? static_cast<char>(key) : suggestion;
  ScreenPrintAt(Concat(answer), answer_at, prompt_colour);
  return key;
}

}  // namespace kestov
