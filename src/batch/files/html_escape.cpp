/*
 * Turns stored text into ASCII for web pages by two routes. HtmlEscaped replaces byte by byte in
 * the stored character set, while both URL forms first convert the text to UTF-8 and then encode
 * each byte that is not kept.
 */
#include "batch/files/html_escape.h"

#include <cctype>

#include "primitives/text.h"

namespace kestov {
namespace {

std::string PercentEncoded(std::string_view text, std::string_view kept_marks) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : ToUtf8(text)) {
    const auto code = static_cast<unsigned char>(c);
    if (std::isalnum(code) != 0 || Contains(kept_marks, {&c, 1})) {
      encoded += c;
    } else {
      // A blank, code 32, gives 32 / 16 = 2 and 32 % 16 = 0, hence "%20".
      encoded += {'%', kHexDigits[code / 16], kHexDigits[code % 16]};
    }
  }
  return encoded;
}

}  // namespace

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default:
        // Code 127 comes here too, being above '~' at 126.
        if (code > '~') {
          escaped += Concat("&#", std::int64_t{GlyphOf(c)}, ';');
        } else {
          escaped += code < ' ' ? ' ' : c;
        }
    }
  }
  return escaped;
}

std::string UrlEscaped(std::string_view name) { return PercentEncoded(name, "-._~"); }

std::string UrlEscapedPath(std::string_view path) { return PercentEncoded(path, "-._~/"); }

}  // namespace kestov
