#include "shared/line_editor.h"

#include <algorithm>

namespace kestov {
namespace {

bool Accepts(Accept accept, char c) {
  const bool letter = (UpperCase(c) >= 'A' && UpperCase(c) <= 'Z') || c == ' ';
  const bool digit = c >= '0' && c <= '9';
  switch (accept) {
    case Accept::kLetters: return letter;
    case Accept::kName: return letter || digit || c == '\'' || c == '-' || c == '.';
    case Accept::kDigits: return digit;
    default: return true;
  }
}

bool EndsEdit(Key key) {
  using namespace key;
  constexpr Key kOthers[] = {kHome,    kUp,      kDown,    kPgUp,   kPgDn,
                             Alt('F'), Alt('V'), Alt('B'), AltF(8), AltF(10)};
  return IsStoringKey(key) || (key <= F(1) && key >= F(10)) || std::ranges::count(kOthers, key) > 0;
}

/// The working copy, which is as long as the text, and the cursor, which may stand beyond it.
class LineEdit {
 public:
  LineEdit(std::string_view text, const LineField& field)
      : field_(field), original_(Left(StrTrim(text), field.width)), text_(original_) {}

  const std::string& text() const { return text_; }
  bool changed() const { return text_ != original_; }

  void Draw(char opening, char closing) const {
    const std::string shown = field_.secret ? Repeat('*', Length()) : text_;
    ScreenPrintAt(opening + Fit(shown, field_.width) + closing, field_.at.row, field_.at.column - 1,
                  field_.colour);
  }

  void PlaceCursor() const {
    ShowCursor({field_.at.row, field_.at.column + cursor_},
               inserting_ ? CursorShape::kBlock : CursorShape::kUnderline);
  }

  void Handle(Key key) {
    switch (key) {
      case key::kLeft: cursor_ = std::max(cursor_ - 1, 0); break;
      case key::kRight: cursor_ = std::min(cursor_ + 1, field_.width); break;
      case key::kEnd: cursor_ = Length(); break;
      case key::kCtrlLeft: WordLeft(); break;
      case key::kCtrlRight: WordRight(); break;
      case key::kIns: inserting_ = !inserting_ && Length() < field_.width; break;
      case key::kDel: Delete(); break;
      case key::kBackspace: Backspace(); break;
      case key::kCtrlEnd: text_ = Left(text_, cursor_); break;
      case key::Alt('C'): StartFrom(""); break;
      case key::Alt('R'): StartFrom(original_); break;
      default:
        if (IsPrintableKey(key)) Type(static_cast<char>(key));
    }
    if (cursor_ >= Length()) inserting_ = false;
  }

 private:
  int Length() const { return StrLength(text_); }
  bool IsBlankAt(int index) const { return index >= Length() || text_[index] == ' '; }

  void StartFrom(const std::string& text) {
    text_ = text;
    cursor_ = 0;
    inserting_ = false;
  }

  void WordLeft() {
    while (cursor_ > 0 && IsBlankAt(cursor_ - 1)) --cursor_;
    while (cursor_ > 0 && !IsBlankAt(cursor_ - 1)) --cursor_;
  }

  void WordRight() {
    const std::size_t next = text_.find_first_not_of(' ', text_.find(' ', cursor_));
    if (next != std::string::npos) cursor_ = static_cast<int>(next);
  }

  void Delete() {
    if (cursor_ < Length()) text_.erase(cursor_, 1);
  }

  void Backspace() {
    if (cursor_ == 0) return;
    --cursor_;
    Delete();
  }

  void Type(char c) {
    if (cursor_ == field_.width) {
      TonePlay(Tune::kWarning);
      return;
    }
    if (field_.upper_case || text_.empty()) c = UpperCase(c);
    if (!Accepts(field_.accept, c)) return;
    if (inserting_) text_ = Left(text_.insert(cursor_, 1, ' '), field_.width);
    text_ = PadRight(text_, cursor_ + 1);
    text_[cursor_++] = c;
  }

  const LineField& field_;
  const std::string original_;
  std::string text_;
  int cursor_ = 0;
  bool inserting_ = false;
};

}  // namespace

Key EditLine(std::string& text, const LineField& field) {
  LineEdit edit(text, field);
  Key key = key::kNone;
  while (!EndsEdit(key) && key != field.also_ends) {
    edit.Handle(key);
    edit.Draw('[', ']');
    edit.PlaceCursor();
    key = WaitKey();
  }
  edit.Draw(' ', ' ');
  HideCursor();
  if (IsStoringKey(key)) text = StrTrim(edit.changed() ? edit.text() : text);
  return key;
}

Key EditUntilEnterOrEsc(std::string& text, const LineField& field) {
  for (;;) {
    const Key key = EditLine(text, field);
    if (key == key::kEnter || key == key::kEsc) return key;
  }
}

Key EditUntilStored(std::string& text, const LineField& field) {
  for (;;) {
    if (const Key key = EditLine(text, field); IsStoringKey(key)) return key;
  }
}

}  // namespace kestov
