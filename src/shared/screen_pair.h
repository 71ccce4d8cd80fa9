// A report screen for the board's callers: an .ANS file with colours and an .ASC file without.
#pragma once

#include <string>
#include <string_view>

#include "primitives/text_writer.h"

namespace kestov {

/// An ANSI colour. As a piece of a line it is its escape sequence.
struct Ansi {
  bool bright;
  int code;  ///< 30 to 37.
};

inline void AppendPiece(std::string& text, Ansi colour) {
  text += Concat("\x1B[", colour.bright ? '1' : '0', ';', colour.code, 'm');
}

namespace ansi {

inline constexpr Ansi kRed{false, 31};
inline constexpr Ansi kGreen{false, 32};
inline constexpr Ansi kCyan{false, 36};
inline constexpr Ansi kPlain{false, 37};
inline constexpr Ansi kBrightBlack{true, 30};
inline constexpr Ansi kBrightRed{true, 31};
inline constexpr Ansi kBrightGreen{true, 32};
inline constexpr Ansi kBrightYellow{true, 33};
inline constexpr Ansi kBrightBlue{true, 34};
inline constexpr Ansi kBrightMagenta{true, 35};
inline constexpr Ansi kBrightCyan{true, 36};
inline constexpr Ansi kBrightWhite{true, 37};

}  // namespace ansi

/// A piece that is not the same text in the two files.
struct Either {
  std::string coloured;
  std::string plain;
};

/// A tab stop in each file. The coloured file's column counts its escape sequences too.
struct TabStop {
  int plain;
  int coloured = plain;
};

/// Pieces are an Ansi, which only the coloured file gets, an Either, a TabStop, or any text.
class ScreenPair {
 public:
  static Result<ScreenPair> Create(std::string_view coloured_path, std::string_view plain_path);

  template <typename... Pieces>
  ScreenPair& Write(const Pieces&... pieces) {
    (Put(pieces), ...);
    return *this;
  }

  template <typename... Pieces>
  void Line(const Pieces&... pieces) {
    Write(pieces...);
    coloured_.Line();
    plain_.Line();
  }

  /// Reports the first write to either file that failed.
  Status Close();

 private:
  ScreenPair(TextWriter coloured, TextWriter plain)
      : coloured_(std::move(coloured)), plain_(std::move(plain)) {}

  void Put(const Ansi& colour) { coloured_.Write(colour); }
  void Put(const Either& piece);
  void Put(const TabStop& stop);
  template <typename Piece>
  void Put(const Piece& piece) {
    coloured_.Write(piece);
    plain_.Write(piece);
  }

  TextWriter coloured_;
  TextWriter plain_;
};

}  // namespace kestov
