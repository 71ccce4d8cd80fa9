/*
 * Converts between the codes of code page 437 and UTF-8 by way of two glyph tables. Towards UTF-8,
 * GlyphOf looks a code up and AppendUtf8 encodes the glyph. In the other direction TakeCharacter
 * removes one character at a time and searches the tables; when it finds no code, FromUtf8Exactly
 * gives up and FromUtf8 puts a question mark.
 */
#include "platform/code_page.h"

#include <algorithm>

namespace kestov {
namespace {

constexpr std::u32string_view kControlGlyphs = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char32_t kDeleteGlyph = U'⌂';
constexpr std::u32string_view kUpperHalf =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// A glyph's position is its code, so one missing glyph would shift the codes of all that follow
// it.
static_assert(kControlGlyphs.size() == 32 && kUpperHalf.size() == 128);

void AppendUtf8(char32_t glyph, std::string& out) {
  const auto continuation = [glyph](int shift) {
    return static_cast<char>(0x80 | ((glyph >> shift) & 0x3F));
  };
  if (glyph < 0x80) {
    out += static_cast<char>(glyph);
  } else if (glyph < 0x800) {
    out += {static_cast<char>(0xC0 | (glyph >> 6)), continuation(0)};
  } else {
    // Three bytes are enough, as every glyph in the tables lies below U+10000. U+263A becomes E2
    // 98 BA.
    out += {static_cast<char>(0xE0 | (glyph >> 12)), continuation(6), continuation(0)};
  }
}

/// Removes the first character from the text and gives its code.
std::optional<char> TakeCharacter(std::string_view& utf8) {
  // The text must not be empty; both callers test that before each call.
  const auto lead = static_cast<unsigned char>(utf8.front());
  const std::size_t length = Utf8Length(utf8.front());
  const std::string_view bytes = utf8.substr(0, length);
  // Removed before the checks, so that an unreadable character is used up too and the callers'
  // loops come to an end.
  utf8.remove_prefix(bytes.size());
  if (lead < 0x80) return static_cast<char>(lead);
  // A length of 1 is here a continuation byte without its lead; too few bytes mean a character cut
  // off by the end of the text.
  if (length == 1 || bytes.size() < length) return std::nullopt;

  // Strips the length marker from the lead byte: for three bytes the mask is 0x0F, and 0xE2 leaves
  // 2.
  char32_t glyph = lead & (0xFFU >> (length + 1));
  for (const char byte : bytes.substr(1)) glyph = (glyph << 6) | (byte & 0x3F);
  if (glyph == kDeleteGlyph) return '\x7F';
  if (const auto at = kUpperHalf.find(glyph); at != std::u32string_view::npos) {
    return static_cast<char>(128 + at);
  }
  // Starts at 1 because entry 0 is only the blank that stands for NUL.
  if (const auto at = kControlGlyphs.find(glyph, 1); at != std::u32string_view::npos) {
    return static_cast<char>(at);
  }
  return std::nullopt;
}

}  // namespace

std::string StrUpperCase(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), UpperCase);
  return result;
}

std::string StrLowerCase(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), LowerCase);
  return result;
}

char32_t GlyphOf(char code) {
  // A plain char may be signed, and 0x80 would then be negative and count as a control code. As
  // 128 it takes entry 0 of the upper half.
  const auto value = static_cast<unsigned char>(code);
  if (value < 32) return kControlGlyphs[value];
  if (value == 127) return kDeleteGlyph;
  return value < 128 ? value : kUpperHalf[value - 128];
}

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char code : text) AppendUtf8(GlyphOf(code), utf8);
  return utf8;
}

std::optional<std::string> FromUtf8Exactly(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    const std::optional<char> code = TakeCharacter(utf8);
    if (!code) return std::nullopt;
    text += *code;
  }
  return text;
}

std::string FromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) text += TakeCharacter(utf8).value_or('?');
  return text;
}

std::size_t Utf8Length(char lead) {
  const auto value = static_cast<unsigned char>(lead);
  if (value < 0xC0) return 1;
  if (value < 0xE0) return 2;
  return value < 0xF0 ? 3 : 4;
}

}  // namespace kestov
