// Key codes: a character's own code, or minus the BIOS scan code of a cursor, function or Alt key.
#pragma once

#include <string_view>

namespace kestov {

using Key = int;

namespace key {

inline constexpr Key kNone = 0;
inline constexpr Key kBackspace = 8;
inline constexpr Key kTab = 9;
inline constexpr Key kEnter = 13;
inline constexpr Key kEsc = 27;
inline constexpr Key kSpace = ' ';
inline constexpr Key kShiftTab = -15;

inline constexpr Key kHome = -71;
inline constexpr Key kUp = -72;
inline constexpr Key kPgUp = -73;
inline constexpr Key kLeft = -75;
inline constexpr Key kRight = -77;
inline constexpr Key kEnd = -79;
inline constexpr Key kDown = -80;
inline constexpr Key kPgDn = -81;
inline constexpr Key kIns = -82;
inline constexpr Key kDel = -83;

inline constexpr Key kCtrlLeft = -115;
inline constexpr Key kCtrlRight = -116;
inline constexpr Key kCtrlEnd = -117;
inline constexpr Key kCtrlPgDn = -118;
inline constexpr Key kCtrlHome = -119;
inline constexpr Key kCtrlPgUp = -132;

/// Function keys 1 to 10.
constexpr Key F(int number) { return -(58 + number); }
constexpr Key ShiftF(int number) { return -(83 + number); }
constexpr Key CtrlF(int number) { return -(93 + number); }
constexpr Key AltF(int number) { return -(103 + number); }

/// Of a capital letter.
constexpr Key Ctrl(char letter) { return letter - '@'; }
constexpr Key Alt(char letter) {
  // Scan codes run along the keyboard's rows, from 16 at Q.
  constexpr std::string_view kRows = "QWERTYUIOP....ASDFGHJKL.....ZXCVBNM";
  return -(16 + static_cast<int>(kRows.find(letter)));
}

}  // namespace key

constexpr bool IsExtendedKey(Key key) { return key < 0; }
constexpr bool IsPrintableKey(Key key) { return key >= ' '; }
constexpr Key UpperCaseKey(Key key) { return key >= 'a' && key <= 'z' ? key - 32 : key; }

}  // namespace kestov
