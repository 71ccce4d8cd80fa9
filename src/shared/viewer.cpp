/*
 * Shows a list of text lines in a framed window, 19 lines of 76 columns at a time, until Esc is
 * pressed. ViewTextFile() loads a file and hands it to ViewText(), which cuts and expands the
 * lines, saves the screen and draws the frame once. Viewer then runs the key loop: scrolling and
 * searching change the top line and left column, and the page is painted anew from those.
 */
#include "shared/viewer.h"

#include <algorithm>
#include <optional>

#include "primitives/files.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr Rect kWindow{2, 2, 22, 79};
constexpr Rect kTextArea = kWindow.Inside();
constexpr int kPageLines = kTextArea.Height();
constexpr int kPageWidth = kTextArea.Width();
constexpr std::size_t kMostLines = 10240;

// Fills up to the next multiple of 8, counted in the text expanded so far: in "ab", tab, "c" the
// tab becomes 6 blanks and c lands at offset 8. A tab at offset 8 gives 8 blanks.
std::string ExpandTabs(std::string_view line) {
  constexpr int kTabWidth = 8;
  std::string expanded;
  for (const char c : line) {
    if (c == '\t') {
      expanded += Blanks(kTabWidth - StrLength(expanded) % kTabWidth);
    } else {
      expanded += c;
    }
  }
  return expanded;
}

void DrawWindow(std::string_view title, Colour colour) {
  DrawBox(kWindow, BoxStyle::kSingle, colour);
  // A title of 72 characters or more is left out, not cut.
  if (StrLength(title) < 72) {
    const std::string label = Concat("[ ", title, " ]");
    ScreenPrintAt(label, kWindow.top, kWindow.left + (kWindow.Width() - StrLength(label)) / 2,
                  colour);
  }
  ScreenPrintAt("[F3-Search]", kWindow.top, kWindow.left + 2, colour);

  // One character for each row: 2 at the top, 16 shaded and 1 at the bottom make 19. Cutting it by
  // single bytes works because these are one-byte DOS characters.
  const std::string side_bar = "↑♦"_dos + Repeat(glyph::kMediumShade, kPageLines - 3) + "↓"_dos;
  for (int i = 0; i < kPageLines; ++i) {
    ScreenPrintAt(side_bar.substr(i, 1), kTextArea.top + i, kWindow.right, colour);
  }
  ScreenPrintAt("←♦"_dos + Repeat(glyph::kMediumShade, kPageWidth - 3) + "→"_dos, kWindow.bottom,
                kTextArea.left, colour);
}

/// Empty when the sysop thinks better of it.
std::string AskSearchText(std::string_view previous) {
  const Popup box({4, 10, 8, 70}, BoxStyle::kDouble, colour::kWhiteOnGreen);
  ScreenBox({5, 31, 7, 69}, BoxStyle::kSingle, colour::kWhiteOnGreen);
  ScreenPrintAt(" Enter Search Text: ", 6, 11, colour::kYellowOnGreen);
  std::string text = Fit(previous, 37);
  // The cursor lives outside the loop body, so it keeps its place when some other key ends the
  // editing and the field is entered again.
  for (int cursor = 0;;) {
    const Key key = ScreenEditField(text, cursor, {6, 32}, colour::kWhiteOnGreen);
    if (key == key::kEsc) return "";
    if (key == key::kEnter) return StrUpperCase(TrimRight(text));
  }
}

void SayNotFound() {
  const Popup box({4, 30, 6, 49}, BoxStyle::kDouble, colour::kWhiteOnRed);
  ScreenPrintAt("Match not found!", 5, 32, colour::kWhiteOnRed);
  TonePlay(Tune::kNotFound);
  WaitKey();
}

/// Lines and columns count from 0 here.
class Viewer {
 public:
  Viewer(std::vector<std::string> lines, Colour colour)
      : lines_(std::move(lines)), colour_(colour) {}

  void Run() {
    DrawPage();
    for (Key key = WaitKey(); key != key::kEsc; key = WaitKey()) {
      if (key == key::F(3)) {
        Search();
      } else if (IsExtendedKey(key)) {
        Scroll(key);
      }
    }
  }

 private:
  struct Place {
    int line;
    int column;
  };

  int LineCount() const { return static_cast<int>(lines_.size()); }
  int LastPageTop() const { return std::max(LineCount() - kPageLines, 0); }

  void DrawPage() {
    for (int i = 0; i < kPageLines; ++i) {
      const std::string line = top_ + i < LineCount() ? lines_[top_ + i] : "";
      // Grows with the pages drawn and never shrinks; Scroll() uses it as the limit to the right.
      longest_seen_ = std::max(longest_seen_, StrLength(line));
      ScreenPrintAt(Fit(Columns(line, left_ + 1, left_ + kPageWidth), kPageWidth),
                    kTextArea.top + i, kTextArea.left, colour_);
    }
  }

  void Scroll(Key key) {
    const int old_top = top_;
    const bool goes_on = top_ < LastPageTop();
    switch (key) {
      case key::kDown: top_ += goes_on ? 1 : 0; break;
      // May go past LastPageTop(), but not past the text: with 30 lines the last page starts at
      // 11, so a step from 10 leads to 29, the last line, with blank rows below it.
      case key::kPgDn: top_ += goes_on ? kPageLines : 0; break;
      case key::kUp: top_ = std::max(top_ - 1, 0); break;
      case key::kPgUp: top_ = std::max(top_ - kPageLines, 0); break;
      case key::kHome: top_ = left_ = 0; break;
      case key::kEnd: top_ = LastPageTop(); break;
      case key::kLeft: left_ = std::max(left_ - 1, 0); break;
      case key::kRight: left_ += left_ < longest_seen_ ? 1 : 0; break;
      case key::kCtrlLeft: left_ = 0; break;
      default: break;
    }
    // Moving up or down makes the next search start at the top of the new page. Moving sideways
    // keeps the place after the last match.
    if (top_ != old_top) search_from_ = {top_, 0};
    DrawPage();
  }

  void Search() {
    const std::string text = AskSearchText(search_text_);
    if (text.empty()) return;
    if (text != search_text_) search_from_ = {top_, 0};
    search_text_ = text;
    if (const std::optional<Place> match = FindNext()) {
      // One column on, so that repeating the search finds the next match, even one that overlaps:
      // "AA" is found in "AAA" at 0 and then at 1.
      search_from_ = {match->line, match->column + 1};
      ShowMatch(*match);
    } else {
      SayNotFound();
    }
  }

  /// Goes round once: to the end, and from the first line back to where it began.
  std::optional<Place> FindNext() const {
    for (int step = 0; step <= LineCount() && !lines_.empty(); ++step) {
      const int line = (search_from_.line + step) % LineCount();
      const std::size_t column =
          StrUpperCase(lines_[line]).find(search_text_, step == 0 ? search_from_.column : 0);
      if (column != std::string::npos) return Place{line, static_cast<int>(column)};
    }
    return std::nullopt;
  }

  void ShowMatch(Place match) {
    const int end = match.column + StrLength(search_text_);
    if (match.line < top_ || match.line >= top_ + kPageLines) {
      top_ = std::min(match.line, LastPageTop());
    }
    if (match.column < left_ || end > left_ + kPageWidth) {
      // Puts the start of the match in the middle: column 100 gives a left column of 62. The 37
      // characters that a search text may have fit in the other half.
      left_ = std::max(match.column - kPageWidth / 2, 0);
    }
    DrawPage();
    const int row = kTextArea.top + match.line - top_;
    const int origin = kTextArea.left - left_;
    // Comes after DrawPage(), which would paint over it; the next page drawn removes the mark.
    ScreenColorRegion({row, origin + match.column, row, origin + end - 1}, colour::kBlackOnGrey);
  }

  const std::vector<std::string> lines_;
  const Colour colour_;
  int top_ = 0;
  int left_ = 0;
  int longest_seen_ = 0;
  std::string search_text_;
  Place search_from_{0, 0};
};

}  // namespace

void ViewText(std::string_view title, std::vector<std::string> lines, Colour colour) {
  lines.resize(std::min(lines.size(), kMostLines));
  std::ranges::transform(lines, lines.begin(), ExpandTabs);
  HideCursor();
  const SavedRegion under(kWindow);
  DrawWindow(title, colour);
  Viewer(std::move(lines), colour).Run();
}

Status ViewTextFile(std::string_view path, Colour colour) {
  Result<std::vector<std::string>> lines = LoadTextFile(path);
  if (!lines) return lines.error();
  ViewText(StrUpperCase(path), *std::move(lines), colour);
  return {};
}

}  // namespace kestov
