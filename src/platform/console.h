// The PC's text screen and keyboard: a frame of cells to draw in, and lines that scroll.
#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "platform/terminal.h"

namespace kestov {

/// Thrown at a program that goes on asking for keys long after its input has ended.
struct InputExhausted {};

class Console {
 public:
  explicit Console(std::unique_ptr<Terminal> terminal) : terminal_(std::move(terminal)) {}

  bool HasDisplay() const { return terminal_->HasDisplay(); }

  const Frame& frame() const { return frame_; }
  /// The frame to change. From here on the program owns the whole display.
  Frame& Draw();

  /// Text at the cursor, which moves on, wraps and scrolls the viewport.
  void Print(std::string_view text);
  void EndLine();
  /// Ends the line unless printing would go on at the start of one. Where the terminal cannot
  /// say what others printed on it, a line is ended.
  void StartLine();
  /// The number of characters printed since the line began.
  int line_length() const { return line_length_; }
  void SetTextColour(Colour colour) { text_colour_ = colour; }
  /// The rows within which printed lines scroll.
  void SetViewport(int top, int bottom);
  void MoveCursor(Position to);
  void SetCursorShape(CursorShape shape) { frame_.cursor_shape = shape; }

  /// Esc once the input has ended.
  Key ReadKey();
  std::string ReadLine() { return terminal_->ReadLine(); }
  void DiscardKeys() { terminal_->DiscardKeys(); }
  bool TakeKeyIfWaiting(Key key) { return terminal_->TakeKeyIfWaiting(key); }
  void Bell() { terminal_->Bell(); }

  void Refresh();
  /// Cheap enough to call often; keeps the display alive during long work.
  void RefreshIfDue();
  /// Gives the terminal back, for a child or for good. Lines printed later follow what it shows.
  void Release();

 private:
  void AdvanceRow();

  std::unique_ptr<Terminal> terminal_;
  Frame frame_;
  bool owns_display_ = false;
  std::chrono::steady_clock::time_point next_refresh_;
  Colour text_colour_ = kPlainColour;
  int viewport_top_ = 1;
  int viewport_bottom_ = kScreenRows - 1;
  int line_length_ = 0;
  int keys_past_end_ = 0;
};

/// The machine has one screen and one keyboard.
Console& TheConsole();

/// A line on standard error, where cron will find it.
void ReportOnStandardError(std::string_view text);

}  // namespace kestov
