/*
 * Holds the text as a vector of lines and carries out cursor moves and edits on it. The
 * constructor pads the vector to kLines, so each number from 1 to kLines has a string behind it.
 * Edits go through SetLine, InsertLine and EraseLine, which mark the text as changed. SetLine
 * alone tests the length and can refuse, so the joins look at its answer before they erase the
 * line whose text they took.
 */
#include "menu/editor/edit_buffer.h"

#include <algorithm>

#include "primitives/text.h"

namespace kestov {
namespace {

constexpr int kTabWidth = 4;
constexpr std::string_view kWordBoundaries = R"( ^*()[]-=+,.<>/\)";

/// The blanks that belong between this text and a further word.
int GapAfter(std::string_view text) {
  if (text.empty() || text.ends_with(' ')) return 0;
  return Contains(".!?", text.substr(text.size() - 1)) ? 2 : 1;
}

std::string From(std::string_view text, int column) {
  return Columns(text, column, StrLength(text));
}

}  // namespace

EditBuffer::EditBuffer(std::vector<std::string> lines) : lines_(std::move(lines)) {
  if (lines_.size() < kLines) lines_.resize(kLines);
}

// Gives 0 when all lines are empty. A line of blanks counts as in use.
int EditBuffer::LinesInUse() const {
  int number = kLines;
  while (number > 0 && Line(number).empty()) --number;
  return number;
}

std::string EditBuffer::FileContent() const {
  std::string content;
  for (const std::string& line : lines_) {
    if (!StrIsBlank(line)) content.append(line).append(kCrLf);
  }
  return content;
}

void EditBuffer::GoToLine(int number) {
  number = std::clamp(number, 1, kLines);
  // Trims without setting changed_, so that just passing a line does not count as an edit.
  if (number != line_) lines_[line_ - 1] = TrimRight(Text());
  line_ = number;
}

void EditBuffer::GoToColumn(int number) { column_ = std::clamp(number, 1, kColumns); }

void EditBuffer::GoToLineStart() {
  const int first_word = StrIsBlank(Text()) ? 1 : StrLeadingBlanks(Text()) + 1;
  GoToColumn(column_ == first_word ? 1 : first_word);
}

// After "End." the cursor goes to column 4 + 2 + 1 = 7, after "word" to 4 + 1 + 1 = 6.
void EditBuffer::GoToLineEnd() { GoToColumn(Length() + GapAfter(Text()) + 1); }

void EditBuffer::GoToTextEnd() {
  GoToLine(LinesInUse());
  GoToColumn(Length() + 1);
}

bool EditBuffer::IsInWord(int column) const {
  return column <= Length() && kWordBoundaries.find(Text()[column - 1]) == std::string_view::npos;
}

void EditBuffer::GoToPreviousWord() {
  if (column_ == 1 && line_ > 1) {
    GoToLine(line_ - 1);
    GoToColumn(Length() + 1);
    return;
  }
  while (column_ > 1 && !IsInWord(column_ - 1)) --column_;
  while (column_ > 1 && IsInWord(column_ - 1)) --column_;
}

void EditBuffer::GoToNextWord() {
  if (column_ > Length() && line_ < LinesInUse()) {
    GoToLine(line_ + 1);
    GoToColumn(1);
    return;
  }
  int column = column_;
  while (IsInWord(column)) ++column;
  while (column <= Length() && !IsInWord(column)) ++column;
  GoToColumn(column);
}

// From column 9 this gives (9 - 2) / 4 * 4 + 1 = 5. From column 1 the division rounds -1 / 4 to 0,
// and the cursor stays.
void EditBuffer::GoToPreviousTabStop() { GoToColumn((column_ - 2) / kTabWidth * kTabWidth + 1); }

void EditBuffer::Type(char character) {
  // With both below kColumns the new line cannot exceed kColumns, so SetLine takes it and the
  // cursor may move on.
  if (Length() >= kColumns || column_ >= kColumns) return;
  SetLine(line_,
          Fit(Text(), column_ - 1) + character + From(Text(), inserting_ ? column_ : column_ + 1));
  ++column_;
}

void EditBuffer::Tab() {
  const int distance = kTabWidth - (column_ - 1) % kTabWidth;
  if (inserting_ && column_ <= Length() &&
      !SetLine(line_, Left(Text(), column_ - 1) + Blanks(distance) + From(Text(), column_))) {
    return;
  }
  GoToColumn(column_ + distance);
}

void EditBuffer::NewLine() {
  const int indent = std::min(StrLeadingBlanks(Text()), column_ - 1);
  if (inserting_ && !IsFull() && line_ < kLines) {
    // The tail must be copied below before SetLine cuts it off here. With the cursor on the b of "
    // foo bar", the next line becomes "  bar" and the cursor goes to its column 3.
    InsertLine(line_ + 1, TrimRight(Blanks(indent) + From(Text(), column_)));
    SetLine(line_, Left(Text(), column_ - 1));
  }
  GoToLine(line_ + 1);
  GoToColumn(indent + 1);
}

void EditBuffer::Backspace() {
  if (column_ == 1) {
    if (line_ > 1) JoinToPreviousLine();
    return;
  }
  if (--column_ > Length()) return;
  // Overwriting leaves a blank, so that the text to the right keeps its columns; the last
  // character of a line just goes.
  const bool closes_up = inserting_ || column_ == Length();
  SetLine(line_, Left(Text(), column_ - 1) + (closes_up ? "" : " ") + From(Text(), column_ + 1));
}

void EditBuffer::Delete() {
  if (column_ <= Length()) {
    SetLine(line_, Left(Text(), column_ - 1) + From(Text(), column_ + 1));
  } else if (line_ < LinesInUse() &&
             SetLine(line_, Fit(Text(), column_ - 1) + TrimLeft(Line(line_ + 1)))) {
    EraseLine(line_ + 1);
  }
}

void EditBuffer::InsertEmptyLine() {
  if (!IsFull()) InsertLine(line_, "");
}

void EditBuffer::RemoveLine() { EraseLine(line_); }

void EditBuffer::JoinToPreviousLine() {
  const std::string head = Line(line_ - 1) + Blanks(GapAfter(Line(line_ - 1)));
  if (!SetLine(line_ - 1, head + Text())) return;
  EraseLine(line_--);
  GoToColumn(StrLength(head) + 1);
}

bool EditBuffer::SetLine(int number, std::string text) {
  // A line that came in too long may still be changed, as long as it does not grow.
  if (StrLength(text) > std::max(kColumns, StrLength(Line(number)))) return false;
  lines_[number - 1] = std::move(text);
  changed_ = true;
  return true;
}

void EditBuffer::InsertLine(int number, std::string text) {
  // The last line within reach drops out here, so callers first make sure that it is empty. Lines
  // out of reach do not move.
  std::shift_right(lines_.begin() + number - 1, lines_.begin() + kLines, 1);
  lines_[number - 1] = std::move(text);
  changed_ = true;
}

void EditBuffer::EraseLine(int number) {
  std::shift_left(lines_.begin() + number - 1, lines_.begin() + kLines, 1);
  // The shift leaves a moved-from string in the last place, or moves nothing when number is
  // kLines; the line must be cleared in both cases.
  lines_[kLines - 1].clear();
  changed_ = true;
}

}  // namespace kestov
