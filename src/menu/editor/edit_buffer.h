// The text in the editor, its cursor, and what each editing key does to them.
#pragma once

#include <string>
#include <vector>

namespace kestov {

/// Lines and columns count from 1, and the cursor may stand beyond the text. An edit that would
/// make a line too long, or push a line out at the end, does nothing.
class EditBuffer {
 public:
  static constexpr int kLines = 512;
  static constexpr int kColumns = 256;

  /// Lines beyond the first kLines are out of the cursor's reach, and are kept as they are.
  explicit EditBuffer(std::vector<std::string> lines);

  const std::string& Line(int number) const { return lines_[number - 1]; }
  /// The number of the last line within reach that is not empty.
  int LinesInUse() const;
  bool HasLinesOutOfReach() const { return lines_.size() > kLines; }
  /// The text as it is saved: every line that is not blank.
  std::string FileContent() const;

  int line() const { return line_; }
  int column() const { return column_; }
  bool inserting() const { return inserting_; }
  bool changed() const { return changed_; }

  /// Both stop at the edges. A line that is left loses its trailing blanks.
  void GoToLine(int number);
  void GoToColumn(int number);
  void GoToLineStart();
  /// To where the next word would begin.
  void GoToLineEnd();
  void GoToTextEnd();
  void GoToPreviousWord();
  void GoToNextWord();
  void GoToPreviousTabStop();

  void SwitchMode() { inserting_ = !inserting_; }
  void Type(char character);
  void Tab();
  void NewLine();
  void Backspace();
  void Delete();
  void InsertEmptyLine();
  void RemoveLine();

 private:
  const std::string& Text() const { return Line(line_); }
  int Length() const { return static_cast<int>(Text().size()); }
  bool IsInWord(int column) const;
  bool IsFull() const { return !Line(kLines).empty(); }

  /// False when the text is refused.
  bool SetLine(int number, std::string text);
  void InsertLine(int number, std::string text);
  void EraseLine(int number);
  void JoinToPreviousLine();

  std::vector<std::string> lines_;
  int line_ = 1;
  int column_ = 1;
  bool inserting_ = true;
  bool changed_ = false;
};

}  // namespace kestov
