// The colour attributes and code page 437 characters that the screens are drawn with.
#pragma once

#include "platform/terminal.h"

namespace kestov {
namespace colour {

// Alone, each of these is that colour on black.
inline constexpr Colour kBlack = 0;
inline constexpr Colour kBlue = 1;
inline constexpr Colour kGreen = 2;
inline constexpr Colour kCyan = 3;
inline constexpr Colour kRed = 4;
inline constexpr Colour kMagenta = 5;
inline constexpr Colour kGrey = 7;
inline constexpr Colour kDarkGrey = 8;
inline constexpr Colour kLightBlue = 9;
inline constexpr Colour kLightGreen = 10;
inline constexpr Colour kLightCyan = 11;
inline constexpr Colour kLightRed = 12;
inline constexpr Colour kLightMagenta = 13;
inline constexpr Colour kYellow = 14;
inline constexpr Colour kWhite = 15;

inline constexpr Colour kYellowOnBlue = 30;
inline constexpr Colour kWhiteOnBlue = 31;
inline constexpr Colour kBlackOnGreen = 32;
inline constexpr Colour kDarkGreyOnGreen = 40;
inline constexpr Colour kLightCyanOnGreen = 43;
inline constexpr Colour kYellowOnGreen = 46;
inline constexpr Colour kWhiteOnGreen = 47;
inline constexpr Colour kWhiteOnCyan = 63;
inline constexpr Colour kYellowOnRed = 78;
inline constexpr Colour kWhiteOnRed = 79;
inline constexpr Colour kBlackOnGrey = 112;
inline constexpr Colour kBlueOnGrey = 113;
inline constexpr Colour kRedOnGrey = 116;
inline constexpr Colour kYellowOnGrey = 126;
inline constexpr Colour kWhiteOnGrey = 127;

inline constexpr Colour kShadow = kDarkGrey;
inline constexpr Colour kBlink = 128;
/// Writes the characters and keeps the colours that are on the screen.
inline constexpr Colour kKeep = 255;

}  // namespace colour

/// Characters used singly or in runs. A mixed line reads better as "┌──┐"_dos.
namespace glyph {

inline constexpr char kLightShade = '\xB0';        // ░
inline constexpr char kMediumShade = '\xB1';       // ▒
inline constexpr char kVertical = '\xB3';          // │
inline constexpr char kDoubleVertical = '\xBA';    // ║
inline constexpr char kHorizontal = '\xC4';        // ─
inline constexpr char kDoubleHorizontal = '\xCD';  // ═
inline constexpr char kFullBlock = '\xDB';         // █
inline constexpr char kHalfBlock = '\xDD';         // ▌
inline constexpr char kCheckMark = '\xFB';         // √
inline constexpr char kSquare = '\xFE';            // ■

}  // namespace glyph
}  // namespace kestov
