// Code page 437, in which all text above this layer is held, to and from UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestov {

constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
constexpr char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

/// Only the letters a to z have a case.
std::string StrUpperCase(std::string_view text);
std::string StrLowerCase(std::string_view text);

/// The character that the PC shows for a code. Control codes have glyphs too; NUL is a blank.
char32_t GlyphOf(char code);

/// The text as its glyphs, so that no byte of it can act on a terminal.
std::string ToUtf8(std::string_view text);

/// Nothing when the text is not UTF-8 or holds a character that the code page lacks.
std::optional<std::string> FromUtf8Exactly(std::string_view utf8);

/// Characters that the code page lacks become "?".
std::string FromUtf8(std::string_view utf8);

/// The number of bytes of the UTF-8 character that begins with this byte.
std::size_t Utf8Length(char lead);

/// Lets frames and rules be written as they look: "┌──┐"_dos.
inline std::string operator""_dos(const char* utf8, std::size_t length) {
  return FromUtf8({utf8, length});
}

}  // namespace kestov
