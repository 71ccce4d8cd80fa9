/*
 * Draws the pop-up prompts and runs their key loops. Each prompt opens a box that lives as long as
 * a local or member object, then hands a text to the line editor or, for the access flags, handles
 * the keys itself. An answer goes back as a return value, except for the flags and the text to
 * find, which are changed in the caller's own variable.
 */
#include "shared/dialogs.h"

#include <algorithm>

#include "primitives/numbers.h"

namespace kestov {
namespace {

// Centres the box, but never starts left of column 1. A prompt of 23 and a value of 10 give a
// content of 33: left is 40 / 2 = 20 and right is 60. The prompt then starts in column 22 and the
// value in column 47, two blanks after the prompt's end.
Rect PromptFrame(int content_width) {
  const int left = std::max(Half(73 - content_width), 1);
  return {9, left, 11, left + content_width + 7};
}

// Redraws every set on each call, so that the highlight also leaves the set that was current
// before.
void DrawFlagSets(const Suite& suite, const AccessFlags& flags, Rect inside, int current_set) {
  for (int set = 0; set < AccessFlags::kSets; ++set) {
    ScreenPrintAt(Concat(" Flag ", "ABCD"[set], ": ", flags.SetText(set), ' '), inside.top + set,
                  inside.left, suite.ScreenColour(set == current_set ? 4 : 2));
  }
}

}  // namespace

std::string InputPath(const Suite& suite, PathKind kind, std::string text, Colour status_colour) {
  const bool directory = kind == PathKind::kDirectory;
  if (status_colour == colour::kBlack) status_colour = colour::kWhite;
  // Saved because show_status writes over this row.
  const SavedRegion status_line({kStatusRow, 1, kStatusRow, kScreenColumns});
  const auto show_status = [&](MessageId message) {
    ShowStatusLine(suite.Text(message), status_colour, status_colour);
  };
  const Popup box({9, 5, 11, 74}, BoxStyle::kDouble, colour::kWhiteOnGrey);
  ScreenPrintAt(suite.Text(directory ? msg::kPathPrompt : msg::kFileNamePrompt), 10, 7,
                colour::kWhiteOnGrey);
  show_status(directory ? msg::kPathHint : msg::kFileNameHint);

  // A DOS file name takes at most 12 characters: eight, the dot and three.
  const LineField field{{10, 27}, directory ? 45 : 12, colour::kWhiteOnGrey};
  // A refused answer stays in the field to be corrected. Enter on an empty field ends the loop
  // just as Esc does.
  while (EditUntilEnterOrEsc(text, field) == key::kEnter && !text.empty()) {
    if (directory ? static_cast<bool>(DirectoryExists(text)) : FileNameValid(text)) {
      return directory ? WithBackslash(text) : text;
    }
    // A bad file name gets only the tone, as its hint still stands in the status line.
    if (directory) show_status(msg::kNoSuchDirectory);
    TonePlay(Tune::kRefused);
  }
  return "";
}

// The members are set in the order of their declaration, and each needs the one before: the frame
// is worked out from the prompt's length, and the box is drawn in the frame.
PromptBox::PromptBox(std::string_view prompt, int width)
    : prompt_length_(StrLength(prompt)),
      frame_(PromptFrame(prompt_length_ + width)),
      box_(frame_, BoxStyle::kSingle, colour::kYellowOnRed) {
  ScreenPrintAt(prompt, frame_.top + 1, frame_.left + 2, colour::kYellowOnRed);
}

std::optional<std::string> PromptValue(std::string_view prompt, std::string value, int width,
                                       Secret secret) {
  const PromptBox box(prompt, width);
  const LineField field{.at = box.value_position(),
                        .width = width,
                        .colour = colour::kWhiteOnRed,
                        .upper_case = true,
                        .secret = secret == Secret::kYes};
  // An empty text after Enter is still an answer, which the caller can tell from Esc.
  if (EditUntilEnterOrEsc(value, field) == key::kEsc) return std::nullopt;
  return value;
}

// Each key changes the caller's flags at once, so Esc ends the editing but takes nothing back.
void EditFlagSets(const Suite& suite, AccessFlags& flags, Position corner) {
  constexpr int kSets = AccessFlags::kSets;
  constexpr int kFlags = AccessFlags::kFlagsPerSet;
  const Rect frame = BoxAt(19, kSets + 2, corner.column, corner.row);
  const Popup box(frame, BoxStyle::kDoubleHorizontal, suite.ScreenColour(2));
  int set = 0;
  int flag = 0;
  // Callers pass set + kSets - 1 to go up, which keeps the number from turning negative: from set
  // 0 of 4 it is 3, and 3 % 4 is the last set.
  const auto go_to_set = [&](int next) {
    set = next % kSets;
    flag = 0;
  };
  for (;;) {
    DrawFlagSets(suite, flags, frame.Inside(), set);
    // The 10 is the border's one column and the nine characters of " Flag A: " before the first
    // flag.
    ShowCursor({frame.top + 1 + set, frame.left + 10 + flag});
    switch (UpperCaseKey(WaitKey())) {
      case key::kSpace:
      // Toggles the flag's bit and then moves on as the right arrow does. After the last flag the
      // cursor returns to the first of the same set.
      case 'X': flags.sets[set] ^= 1 << flag; [[fallthrough]];
      case key::kRight: flag = (flag + 1) % kFlags; break;
      case key::kLeft: flag = (flag + kFlags - 1) % kFlags; break;
      case key::kUp: go_to_set(set + kSets - 1); break;
      case key::kDown:
      case key::kEnter: go_to_set(set + 1); break;
      case key::kHome: go_to_set(0); break;
      case key::kEnd: go_to_set(kSets - 1); break;
      case key::kEsc: HideCursor(); return;
      default: break;
    }
  }
}

std::optional<int> AskAreaNumber(int highest) {
  const Popup box({11, 29, 13, 52}, BoxStyle::kDouble, colour::kYellowOnRed, Shadow::kNo);
  ScreenPrintAt(" Area Number:", 12, 30, colour::kYellowOnRed);
  std::string text;
  EditUntilStored(text, {{12, 45}, 5, colour::kYellowOnRed, Accept::kDigits});
  // Too high a number becomes the highest: with 40 areas, 999 gives 40. With no areas at all the
  // result is 0, and so nothing.
  const int number = std::min(WholeValue(text), highest);
  if (number < 1) return std::nullopt;
  return number;
}

FindBox::FindBox() : box_({11, 26, 13, 55}, BoxStyle::kDouble, colour::kWhiteOnGrey, Shadow::kNo) {
  ScreenPrintAt(" Text to find:", 12, 27, colour::kWhiteOnGrey);
}

// The box belongs to the object and not to this call, so a caller can ask again in the same box.
Key FindBox::Edit(std::string& text) const {
  return EditUntilEnterOrEsc(
      text, {.at = {12, 43}, .width = 10, .colour = colour::kYellowOnGrey, .upper_case = true});
}

}  // namespace kestov
