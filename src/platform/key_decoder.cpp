#include "platform/key_decoder.h"

#include <algorithm>
#include <charconv>

#include "platform/code_page.h"

namespace kestov {
namespace {

constexpr char kEscape = '\x1B';

// The modifier parameter of a sequence is 1 more than the sum of these.
constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kCtrl = 4;

Key KeyOfLetter(char last) {
  switch (last) {
    case 'A': return key::kUp;
    case 'B': return key::kDown;
    case 'C': return key::kRight;
    case 'D': return key::kLeft;
    case 'F': return key::kEnd;
    case 'H': return key::kHome;
    case 'M': return key::kEnter;
    case 'Z': return key::kShiftTab;
    default: return last >= 'P' && last <= 'S' ? key::F(last - 'P' + 1) : key::kNone;
  }
}

Key KeyOfNumber(int number) {
  if (number >= 11 && number <= 15) return key::F(number - 10);
  if (number >= 17 && number <= 21) return key::F(number - 11);
  switch (number) {
    case 1:
    case 7: return key::kHome;
    case 2: return key::kIns;
    case 3: return key::kDel;
    case 4:
    case 8: return key::kEnd;
    case 5: return key::kPgUp;
    case 6: return key::kPgDn;
    default: return key::kNone;
  }
}

Key WithCtrl(Key plain) {
  switch (plain) {
    case key::kLeft: return key::kCtrlLeft;
    case key::kRight: return key::kCtrlRight;
    case key::kHome: return key::kCtrlHome;
    case key::kEnd: return key::kCtrlEnd;
    case key::kPgUp: return key::kCtrlPgUp;
    case key::kPgDn: return key::kCtrlPgDn;
    case key::kUp: return -141;
    case key::kDown: return -145;
    case key::kIns: return -146;
    case key::kDel: return -147;
    default: return plain;
  }
}

Key WithModifiers(Key plain, int modifiers) {
  if (const int number = key::F(0) - plain; number >= 1 && number <= 10) {
    if ((modifiers & kAlt) != 0) return key::AltF(number);
    if ((modifiers & kCtrl) != 0) return key::CtrlF(number);
    return (modifiers & kShift) != 0 ? key::ShiftF(number) : plain;
  }
  constexpr int kAltCursorOffset = 80;
  if ((modifiers & kAlt) != 0 && plain <= key::kHome) return plain - kAltCursorOffset;
  return (modifiers & kCtrl) != 0 ? WithCtrl(plain) : plain;
}

int Parameter(std::string_view text) {
  int value = 1;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return std::max(value, 1);
}

/// ESC [ or ESC O, then parameters, then a final character.
std::optional<DecodedKey> DecodeSequence(std::string_view input) {
  if (input.starts_with("\x1B[[")) {  // The Linux console's F1 to F5.
    if (input.size() < 4) return std::nullopt;
    const int number = input[3] - 'A' + 1;
    return DecodedKey{number >= 1 && number <= 5 ? key::F(number) : key::kNone, 4};
  }
  std::size_t end = 2;
  while (end < input.size() && input[end] >= ' ' && input[end] < '@') ++end;
  if (end == input.size()) return std::nullopt;
  if (input[end] == kEscape) return DecodedKey{key::kNone, end};

  const std::string_view parameters = input.substr(2, end - 2);
  const std::size_t semicolon = parameters.find(';');
  const int modifiers =
      semicolon == std::string_view::npos ? 0 : Parameter(parameters.substr(semicolon + 1)) - 1;
  const Key plain =
      input[end] == '~' ? KeyOfNumber(Parameter(parameters)) : KeyOfLetter(input[end]);
  return DecodedKey{WithModifiers(plain, modifiers), end + 1};
}

std::optional<DecodedKey> DecodeEscaped(std::string_view input) {
  if (input.size() == 1) return std::nullopt;
  const char second = input[1];
  if (second == '[' || second == 'O') return DecodeSequence(input);
  if (second == '\t') return DecodedKey{key::kShiftTab, 2};  // The Linux console's.
  if (const char letter = UpperCase(second); letter >= 'A' && letter <= 'Z') {
    return DecodedKey{key::Alt(letter), 2};
  }
  if (static_cast<unsigned char>(second) < ' ') return DecodedKey{key::kEsc, 1};
  return DecodedKey{key::kNone, 2};
}

}  // namespace

std::optional<DecodedKey> DecodeKey(std::string_view input) {
  switch (input.front()) {
    case kEscape: return DecodeEscaped(input);
    case '\x7F': return DecodedKey{key::kBackspace, 1};
    case '\n': return DecodedKey{key::kEnter, 1};
    default: break;
  }
  const std::size_t length = Utf8Length(input.front());
  if (input.size() < length) return std::nullopt;
  const std::optional<std::string> text = FromUtf8Exactly(input.substr(0, length));
  if (!text) return DecodedKey{key::kNone, length};
  const Key code = static_cast<unsigned char>(text->front());
  // A pasted arrow or card suit has a control code here, and must not act as Esc or Enter.
  return DecodedKey{length > 1 && code < ' ' ? key::kNone : code, length};
}

DecodedKey DecodeUnfinishedKey(std::string_view input) {
  if (input == "\x1B") return {key::kEsc, 1};
  return {input == "\x1BO" ? key::Alt('O') : key::kNone, input.size()};
}

}  // namespace kestov
