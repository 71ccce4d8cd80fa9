/*
 * Draws the common screen of the file-base tools and reads the sysop's answers on it.
 * DrawFileToolScreen lays down the backdrop, then the panels, then the labels, since each is drawn
 * over the one before. The questions put their hint on the status line and show the field in one
 * colour while it is edited and in another once it is settled. Esc at a question gives no answer,
 * which callers take as the end of the tool.
 */
#include "areas/file_tools/tool_screen.h"

#include <algorithm>

#include "primitives/numbers.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr Colour kEditing = colour::kWhite;
constexpr Colour kSettled = colour::kLightCyan;

constexpr std::pair<std::string_view, Rect> kPanels[] = {
    {"Options", BoxAt(30, 7, 11, 4)},
    {"Matches", BoxAt(20, 7, 51, 4)},
    {"Progress", BoxAt(60, 9, 11, 13)},
};

constexpr FileToolLabel kRangeLabels[] = {
    {msg::kFileToolsFieldLabels, 1, 11, {6, 13}},
    {msg::kFileToolsFieldLabels, 12, 22, {7, 13}},
};

// The upper limit is applied last. With limits 1 and 200, 0 becomes 1 and 350 becomes 200; with an
// upper limit of 0, 350 stays.
int WithinLimits(int number, FileToolLimits limits) {
  number = std::max(number, limits.lowest);
  return limits.highest == 0 ? number : std::min(number, limits.highest);
}

std::optional<int> AskArea(std::string_view hint, int row, int suggestion, FileToolLimits limits) {
  constexpr int kDigits = 5;
  ShowFileToolStatus(hint);
  std::string text = Concat(suggestion);
  if (!EditFileToolNumber(text, FileToolOption(row), kDigits, limits)) return std::nullopt;
  // Enter takes any number, and the field then shows the one that the run will use.
  const int area = WithinLimits(WholeValue(text), limits);
  ShowFileToolValue(Concat(area), FileToolOption(row), kDigits);
  return area;
}

void DrawCounter(int row, std::int64_t count) {
  ScreenPrintAt(StrFormatNumber(count, "   #####   "), row, 56, colour::kWhiteOnRed);
}

}  // namespace

void DrawFileToolLabels(const Suite& suite, std::span<const FileToolLabel> labels, Colour colour) {
  for (const auto& [message, first, last, at] : labels) {
    // Columns count from 1 and include the last, so 1 to 11 and 12 to 22 are two labels of eleven
    // characters.
    ScreenPrintAt(Columns(suite.PaddedText(message), first, last), at, colour);
  }
}

void DrawFileToolBackdrop(std::string_view title) {
  DrawShadedScreen();
  ScreenPrintAt(Concat(title, ' '), 1, 1, colour::kWhiteOnBlue);
}

void DrawFileToolScreen(const Suite& suite, std::span<const FileToolLabel> labels) {
  DrawFileToolBackdrop(suite.Text(msg::kFileToolsTitle));
  for (const auto& [title, frame] : kPanels) {
    DrawTitledPanel(title, frame);
    DrawShadow(frame);
  }
  DrawFileToolLabels(suite, kRangeLabels, colour::kYellow);
  DrawFileToolLabels(suite, labels, colour::kYellow);
  ShowFileToolStatus("");
}

void ShowFileToolStatus(std::string_view text) {
  ShowStatusLine(text, colour::kWhiteOnBlue, colour::kWhiteOnBlue);
}

void ShowFileToolValue(std::string_view text, Position at, int width) {
  ScreenPrintAt(Fit(text, width), at, kSettled);
}

bool EditFileToolNumber(std::string& text, Position at, int width, FileToolLimits limits) {
  const LineField field{at, width, kEditing, Accept::kDigits};
  for (Key key = EditLine(text, field); key != key::kEnter; key = EditLine(text, field)) {
    // The text may already have been edited by now, so a caller must not use it after false.
    if (key == key::kEsc) return false;
    const int typed = WholeValue(text);
    // Rewritten only when the number is out of its limits; otherwise the digits stay as typed.
    if (const int allowed = WithinLimits(typed, limits); allowed != typed) text = Concat(allowed);
  }
  ShowFileToolValue(text, at, width);
  return true;
}

std::optional<FileToolRange> AskFileToolRange(const Suite& suite, int max_areas) {
  const auto first = AskArea(suite.Text(msg::kFileToolsFromHint), 6, 1, {1, max_areas});
  if (!first) return std::nullopt;
  // The first area is the lowest that the second answer may be, so the range never runs backwards.
  // After 50, an entry of 20 becomes 50.
  const auto last = AskArea(suite.Text(msg::kFileToolsToHint), 7, max_areas, {*first, max_areas});
  if (!last) return std::nullopt;
  return FileToolRange{*first, *last};
}

std::optional<bool> AskFileToolChoice(std::string_view hint, Position at, std::string_view first,
                                      std::string_view second) {
  // Both words are padded to the longer one, so that "Long" leaves no letter of "Short" behind.
  const int width = std::max(StrLength(first), StrLength(second));
  ShowFileToolStatus(hint);
  for (bool is_first = true;;) {
    const std::string word = Fit(is_first ? first : second, width);
    ScreenPrintAt(word, at, kEditing);
    const Key key = UpperCaseKey(WaitKey());
    if (key == key::kEsc) return std::nullopt;
    if (key == key::kEnter) {
      ShowFileToolValue(word, at, width);
      return is_first;
    }
    if (key == key::kSpace) is_first = !is_first;
    // The key is in upper case here, so both words must begin with a capital, and with different
    // ones, or the second would win. Neither may be empty.
    if (key == first.front()) is_first = true;
    if (key == second.front()) is_first = false;
  }
}

void FileToolCounters::Add(int to_upper, int to_lower) {
  upper_ += to_upper;
  lower_ += to_lower;
  // Drawn at every call, so the figures on screen keep up with the run.
  Draw();
}

void FileToolCounters::Draw() const {
  DrawCounter(7, upper_);
  DrawCounter(9, lower_);
}

}  // namespace kestov
