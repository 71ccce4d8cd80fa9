// Cutting, padding, joining and searching text. Positions and columns count from 1.
// No routine minds a position beyond the text, and a negative width or count is none.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace kestov {

inline constexpr std::string_view kCrLf = "\r\n";

inline void AppendPiece(std::string& text, std::string_view piece) { text += piece; }
inline void AppendPiece(std::string& text, std::same_as<char> auto piece) { text += piece; }
inline void AppendPiece(std::string& text, std::int64_t number) { text += std::to_string(number); }

/// Joins texts, characters and whole numbers; numbers are written in decimal without blanks.
template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
  std::string text;
  (AppendPiece(text, pieces), ...);
  return text;
}

inline int StrLength(std::string_view text) { return static_cast<int>(text.size()); }

// Trimming takes NULs for blanks.
std::string StrTrim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
int StrLeadingBlanks(std::string_view text);
bool StrIsBlank(std::string_view text);

std::string Repeat(char character, int count);
std::string Blanks(int count);
/// Padded with blanks to at least the width.
std::string PadRight(std::string_view text, int width);
std::string PadLeft(std::string_view text, int width);
/// Padded or cut to exactly the width.
std::string Fit(std::string_view text, int width);

/// Always three characters.
inline std::string YesNo(bool yes) { return yes ? "Yes" : "No "; }

std::string Left(std::string_view text, int count);
std::string Right(std::string_view text, int count);
/// Characters `first` to `last`, as far as the text has them.
std::string Columns(std::string_view text, int first, int last);
/// One of a row of equally wide fields, always `width` long. The first has index 0.
std::string Slot(std::string_view text, int index, int width);
/// Writes the field over the line from the column on. The line never grows.
void Overlay(std::string& line, int column, std::string_view field);

/// Without the blanks that stand outside double quotes.
std::string StrRemoveBlanks(std::string_view text);
/// Whether an output is shown by the host, which reads its own colour codes in it.
enum class HostColours : bool { kNone, kShown };
/// A text that callers or uploaders wrote, made fit to stand in a file that others read: every
/// control character (0 to 31, and 127) becomes a blank, so that no line break, end-of-file mark
/// or terminal sequence survives. Where the host shows the output, its colour codes (11, "b", a
/// decimal digit and a hexadecimal one) stay. The text keeps its length, so columns stay put.
std::string PrintableText(std::string_view text, HostColours colours = HostColours::kNone);
std::string StrReplaceChar(std::string_view text, char from, char to);
std::vector<std::string> SplitAtBlanks(std::string_view text);

bool Contains(std::string_view text, std::string_view piece);
bool EqualNoCase(std::string_view one, std::string_view other);
/// The position of the pattern at or after `start`, in any case, "?" matching anything; 0 for none.
int StrFindNoCase(int start, std::string_view text, std::string_view pattern);

/// Lines of at most `width` characters, broken at a CR or else at the last blank.
/// The LF of a CR LF pair stays at the start of the following line.
std::vector<std::string> WrapText(std::string_view text, int width);

}  // namespace kestov
