/*
 * Keeps the screen as a frame in memory and passes output to the terminal in one of two ways. At
 * first, printed text is streamed as it comes. Once Draw finds a display, the console owns it and
 * shows whole frames instead, before a key is read or when the refresh interval has passed.
 * Release goes back to streaming. Print fills the frame in both states, so earlier text is still
 * there when drawing begins.
 */
#include "platform/console.h"

#include <algorithm>
#include <cstdio>

#include "platform/code_page.h"

namespace kestov {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kRefreshInterval{200};

// Far more Escs than it takes to back out of the deepest dialog.
constexpr int kMostKeysPastEnd = 50;

}  // namespace

Frame& Console::Draw() {
  if (!owns_display_ && HasDisplay()) {
    owns_display_ = true;
    next_refresh_ = Clock::now() + kRefreshInterval;
  }
  // Shows what was drawn before this call. What the caller now puts into the frame waits for a
  // later refresh.
  RefreshIfDue();
  return frame_;
}

void Console::Print(std::string_view text) {
  Position& cursor = frame_.cursor;
  for (const char character : text) {
    // The wrap waits for the next character, so the cursor may rest one column past the edge, and
    // a line that just fills the row does not cost a second one.
    if (cursor.column > kScreenColumns) AdvanceRow();
    frame_.rows[cursor.row - 1][cursor.column++ - 1] = {character, text_colour_};
  }
  line_length_ += static_cast<int>(text.size());
  if (!owns_display_) terminal_->Stream(text, text_colour_);
}

void Console::EndLine() {
  AdvanceRow();
  line_length_ = 0;
  if (!owns_display_) terminal_->StreamLineEnd();
  RefreshIfDue();
}

void Console::StartLine() {
  if (line_length_ > 0) return EndLine();
  if (owns_display_) {
    if (frame_.cursor.column != 1) EndLine();
    return;
  }
  // Without the display the frame does not settle where the cursor is, so the terminal is asked.
  if (terminal_->CursorColumn() != 1) EndLine();
}

void Console::AdvanceRow() {
  frame_.cursor.column = 1;
  if (frame_.cursor.row < viewport_bottom_) {
    ++frame_.cursor.row;
    return;
  }
  frame_.cursor.row = viewport_bottom_;
  // Rows count from 1 and the array from 0: with a viewport of 2 to 24, elements 1 to 23 move up
  // by one and element 23 is blanked. Rows outside the viewport stay.
  std::shift_left(frame_.rows.begin() + viewport_top_ - 1, frame_.rows.begin() + viewport_bottom_,
                  1);
  frame_.rows[viewport_bottom_ - 1].fill({});
}

void Console::SetViewport(int top, int bottom) {
  viewport_top_ = std::clamp(top, 1, kScreenRows);
  // Uses the top as just clamped, so a bottom above it gives a viewport of one row.
  viewport_bottom_ = std::clamp(bottom, viewport_top_, kScreenRows);
}

void Console::MoveCursor(Position to) {
  frame_.cursor = {std::clamp(to.row, 1, kScreenRows), std::clamp(to.column, 1, kScreenColumns)};
}

Key Console::ReadKey() {
  Refresh();
  const std::optional<Key> key = terminal_->ReadKey();
  // The interval starts afresh after the wait, so that the drawing a key sets off can gather in
  // the frame before it is shown.
  next_refresh_ = Clock::now() + kRefreshInterval;
  // After the end of input the first 50 reads give Esc, and the next one throws, which ends a loop
  // that Esc does not leave.
  if (!key && ++keys_past_end_ > kMostKeysPastEnd) throw InputExhausted{};
  return key.value_or(key::kEsc);
}

void Console::Refresh() {
  if (!owns_display_) return;
  terminal_->Show(frame_);
  next_refresh_ = Clock::now() + kRefreshInterval;
}

void Console::RefreshIfDue() {
  if (owns_display_ && Clock::now() >= next_refresh_) Refresh();
}

void Console::Release() {
  // Must come while the display is still owned, since Refresh does nothing otherwise.
  Refresh();
  terminal_->Release();
  owns_display_ = false;
  line_length_ = 0;
}

Console& TheConsole() {
  static Console console(MakeStandardTerminal());
  return console;
}

void ReportOnStandardError(std::string_view text) {
  std::fputs((ToUtf8(text) + '\n').c_str(), stderr);
}

}  // namespace kestov
