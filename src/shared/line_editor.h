// The one-line field editor of every form and prompt.
#pragma once

#include <optional>
#include <string>

#include "primitives/keyboard.h"
#include "primitives/screen.h"

namespace kestov {

enum class Accept {
  kAnything,
  kLetters,  ///< And the blank.
  kName,     ///< Letters, digits, the blank, "'", "-" and ".".
  kDigits,
};

struct LineField {
  Position at;
  int width;
  Colour colour;
  Accept accept = Accept::kAnything;
  /// Without it, only the first letter typed into an empty field becomes a capital.
  bool upper_case = false;
  /// Shown as asterisks.
  bool secret = false;
  /// One more key that ends the edit without storing.
  std::optional<Key> also_ends = std::nullopt;
};

/// Edits the text between brackets, and gives the key that ended the edit.
///
/// Enter, Tab, Shift-Tab and Esc store the text, without leading and trailing blanks. F1 to F10,
/// Home, Up, Down, PgUp, PgDn, Alt-F, Alt-V, Alt-B, Alt-F8 and Alt-F10 leave it as it was.
/// A text too long for the field is shown cut, and stays whole unless it is changed.
Key EditLine(std::string& text, const LineField& field);

/// True for the four keys with which EditLine() stores.
constexpr bool IsStoringKey(Key key) {
  return key == key::kEnter || key == key::kTab || key == key::kShiftTab || key == key::kEsc;
}

/// Edits again and again until Enter or Esc, and gives that key.
Key EditUntilEnterOrEsc(std::string& text, const LineField& field);
/// Edits again after each key that does not store.
Key EditUntilStored(std::string& text, const LineField& field);

}  // namespace kestov
