#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "platform/code_page.h"
#include "platform/frame_encoder.h"
#include "platform/key_decoder.h"
#include "platform/signals.h"
#include "platform/terminal.h"

namespace kestov {
namespace {

// The rest of a sequence follows its Esc sooner than this; a person's next key does not.
constexpr int kSequenceGapMilliseconds = 30;
constexpr int kForEver = -1;
// A terminal answers a question about its cursor at once; one that does not answer never will.
constexpr int kPositionReportMilliseconds = 300;

void Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return;
    bytes.remove_prefix(std::max<ssize_t>(count, 0));
  }
}

DisplaySize MeasureDisplay() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0) return {24, 80};
  return {size.ws_row, size.ws_col};
}

// The status line is row 24; row 25 holds nothing that a screen needs.
constexpr DisplaySize kSmallestDisplay{24, kScreenColumns};

bool IsLargeEnough(DisplaySize size) {
  return size.rows >= kSmallestDisplay.rows && size.columns >= kSmallestDisplay.columns;
}

/// Stands in for the picture, which would be cut off, until the window is made larger. Its lines
/// are short enough for any window.
std::string TooSmallNotice(DisplaySize size) {
  const auto dimensions = [](DisplaySize of) {
    return std::to_string(of.columns) + 'x' + std::to_string(of.rows);
  };
  return "\x1B[0m\x1B[H\x1B[2JThis window is " + dimensions(size) + ".\r\nMake it at least " +
         dimensions(kSmallestDisplay) + ".\r\nCtrl-C ends.\r\n";
}

int LastRowInUse(const Frame& frame, int display_rows) {
  const auto is_visible = [](const Cell& cell) {
    return cell.character != ' ' || (cell.colour & 0x70) != 0;
  };
  int row = std::min(display_rows, kScreenRows);
  while (row > 0 && std::ranges::none_of(frame.rows[row - 1], is_visible)) --row;
  return row;
}

class StandardTerminal : public Terminal {
 public:
  bool HasDisplay() const override { return has_display_; }

  void Show(const Frame& frame) override {
    if (TakeRedrawRequest()) ForgetDisplay();
    EnterKeyMode();  // An echoed key would spoil the picture.
    NoteDisplayTaken();
    wanted_ = frame;
    const DisplaySize display = MeasureDisplay();
    if (!IsLargeEnough(display)) {
      if (notice_ != display) Send(TooSmallNotice(display));
      shown_.reset();
      notice_ = display;
      return;
    }
    notice_.reset();
    Send(EncodeFrame(shown_, frame, display));
    shown_ = frame;
  }

  void Stream(std::string_view text, Colour colour) override {
    const bool coloured = has_display_ && colour != kPlainColour;
    line_ += coloured ? EncodeColour(colour) + ToUtf8(text) + "\x1B[0m" : ToUtf8(text);
    mid_line_ = mid_line_ || !text.empty();
    if (has_display_) SendLine();
  }

  void StreamLineEnd() override {
    line_ += '\n';
    mid_line_ = false;
    SendLine();
  }

  std::optional<int> CursorColumn() override {
    if (!has_display_) return std::nullopt;
    SendLine();
    EnterKeyMode();  // The answer comes as input, and must be neither echoed nor held back.
    Send("\x1B[6n");
    for (int waited = 0; waited < kPositionReportMilliseconds; waited += kSequenceGapMilliseconds) {
      if (const std::optional<int> column = TakePositionReport()) return column;
      if (input_ended_) return std::nullopt;
      Receive(kSequenceGapMilliseconds);
    }
    return TakePositionReport();
  }

  void Bell() override {
    if (has_display_) Send("\a");
  }

  std::optional<Key> ReadKey() override {
    SendLine();
    for (;;) {
      if (TakeRedrawRequest() && wanted_) {
        ForgetDisplay();
        Show(*wanted_);
      }
      if (notice_) {
        input_.clear();  // Keys pressed at a picture that cannot be seen would act blindly.
      } else if (const Key key = TakeWaitingKey(); key != key::kNone) {
        return key;
      }
      if (input_ended_) return std::nullopt;
      Receive(kForEver);
    }
  }

  std::string ReadLine() override {
    Release();
    while (input_.find('\n') == std::string::npos && !input_ended_) {
      TakeRedrawRequest();  // There is no picture to draw again.
      Receive(kForEver);
    }
    const std::string typed = std::exchange(input_, {});
    return FromUtf8(typed.substr(0, typed.find_first_of("\r\n")));
  }

  bool TakeKeyIfWaiting(Key key) override {
    EnterKeyMode();
    if (input_.empty()) Receive(0);
    if (notice_) input_.clear();
    if (input_.empty()) return false;
    const std::optional<DecodedKey> next = DecodeKey(input_);
    if (!next || next->key != key) return false;
    input_.erase(0, next->length);
    return true;
  }

  void DiscardKeys() override {
    // What a pipe holds was not typed too early: it is the answers.
    if (tcflush(STDIN_FILENO, TCIFLUSH) == 0) input_.clear();
  }

  void Release() override {
    if (mid_line_) StreamLineEnd();
    RestoreTerminal();
    wanted_.reset();
    if (std::exchange(notice_, std::nullopt)) Send("\x1B[H\x1B[2J");
    if (!shown_) return;
    const int last_row = LastRowInUse(*shown_, MeasureDisplay().rows);
    Send(last_row == 0 ? EncodeMove({1, 1}) : EncodeMove({last_row, 1}) + '\n');
    Send("\x1B[J");
    shown_.reset();
  }

 private:
  void SendLine() { Send(std::exchange(line_, {})); }

  /// After a resize or a resume the display holds what the terminal made of it.
  void ForgetDisplay() {
    shown_.reset();
    notice_.reset();
  }

  /// The column of a cursor position report, Esc [ row ; column R, taken out of what was typed.
  std::optional<int> TakePositionReport() {
    for (std::size_t start = input_.find("\x1B["); start != std::string::npos;
         start = input_.find("\x1B[", start + 1)) {
      std::size_t at = start + 2;
      const auto digits = [&] {
        const std::size_t first = at;
        while (at < input_.size() && input_[at] >= '0' && input_[at] <= '9') ++at;
        return at > first && at - first <= 4;
      };
      if (!digits() || at >= input_.size() || input_[at++] != ';') continue;
      const std::size_t column_start = at;
      if (!digits() || at >= input_.size() || input_[at] != 'R') continue;
      const int column = std::stoi(input_.substr(column_start, at - column_start));
      input_.erase(start, at + 1 - start);
      return column;
    }
    return std::nullopt;
  }

  /// key::kNone when none has arrived.
  Key TakeWaitingKey() {
    EnterKeyMode();
    while (!input_.empty() || Receive(0)) {
      const std::optional<DecodedKey> whole = DecodeKey(input_);
      if (!whole && Receive(kSequenceGapMilliseconds)) continue;
      const DecodedKey decoded = whole ? *whole : DecodeUnfinishedKey(input_);
      input_.erase(0, decoded.length);
      if (decoded.key != key::kNone) return decoded.key;
    }
    return key::kNone;
  }

  /// True when bytes arrived.
  bool Receive(int milliseconds) {
    if (input_ended_ || !WaitForInput(milliseconds)) return false;
    std::array<char, 256> bytes{};
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count > 0) input_.append(bytes.data(), count);
    input_ended_ = count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
    return count > 0;
  }

  const bool has_display_ = isatty(STDOUT_FILENO) != 0;
  std::optional<Frame> shown_;
  /// The frame to show, also while the window is too small to show it.
  std::optional<Frame> wanted_;
  /// The size of the window that the notice in place of the picture speaks of.
  std::optional<DisplaySize> notice_;
  std::string line_;
  bool mid_line_ = false;
  std::string input_;
  bool input_ended_ = false;
};

}  // namespace

std::unique_ptr<Terminal> MakeStandardTerminal() { return std::make_unique<StandardTerminal>(); }

}  // namespace kestov
