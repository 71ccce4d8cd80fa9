/*
 * Cuts, pads, searches and wraps text, handing back new strings and leaving the given views alone;
 * Overlay is the exception and writes into its line. Columns turns positions that count from 1
 * into offsets from 0, and Left, Right and Slot go through it. Fit does the same service for fixed
 * widths. Negative counts are stopped in Count before they become unsigned.
 */
#include "primitives/text.h"

#include <algorithm>

namespace kestov {
namespace {

// The length is given because a NUL would otherwise end the literal after the blank.
constexpr std::string_view kBlankOrNul{" \0", 2};
constexpr auto kNowhere = std::string_view::npos;

std::size_t Count(int count) { return static_cast<std::size_t>(std::max(count, 0)); }

std::string_view WithoutTrailingBlanks(std::string_view text) {
  // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so nothing is left.
  return text.substr(0, text.find_last_not_of(kBlankOrNul) + 1);
}

}  // namespace

std::string StrTrim(std::string_view text) { return TrimLeft(WithoutTrailingBlanks(text)); }

std::string TrimLeft(std::string_view text) {
  return std::string(text.substr(StrLeadingBlanks(text)));
}

std::string TrimRight(std::string_view text) { return std::string(WithoutTrailingBlanks(text)); }

int StrLeadingBlanks(std::string_view text) {
  // npos is the largest value, so a text without other characters yields its own length.
  // StrIsBlank relies on this, and takes an empty text for blank.
  return static_cast<int>(std::min(text.find_first_not_of(kBlankOrNul), text.size()));
}

bool StrIsBlank(std::string_view text) { return StrLeadingBlanks(text) == StrLength(text); }

std::string Repeat(char character, int count) {
  std::string run(Count(count), character);
  return run;
}

std::string Blanks(int count) { return Repeat(' ', count); }

std::string PadRight(std::string_view text, int width) {
  return Fit(text, std::max(width, StrLength(text)));
}

std::string PadLeft(std::string_view text, int width) {
  return Blanks(width - StrLength(text)).append(text);
}

std::string Fit(std::string_view text, int width) {
  std::string field = Blanks(width);
  text.copy(field.data(), field.size());
  return field;
}

std::string Left(std::string_view text, int count) { return Columns(text, 1, count); }

std::string Right(std::string_view text, int count) {
  // The last 2 of "ABCDE" are columns 4 to 5. A count above the length gives a first column below
  // 1, which Columns takes as the start.
  return Columns(text, StrLength(text) - count + 1, StrLength(text));
}

std::string Columns(std::string_view text, int first, int last) {
  const std::string_view head = text.substr(0, Count(last));
  // The start is held to the size of the head, since substr throws beyond it. Columns 5 to 9 of
  // "ABC" thus give an empty text.
  return std::string(head.substr(std::min(Count(first - 1), head.size())));
}

std::string Slot(std::string_view text, int index, int width) {
  return Fit(Columns(text, index * width + 1, (index + 1) * width), width);
}

void Overlay(std::string& line, int column, std::string_view field) {
  if (column < 1 || column > StrLength(line)) return;
  // The field is cut at the line's end: at column 9 of a line of 10, two characters go in.
  field.copy(&line[column - 1], line.size() - (column - 1));
}

std::string StrRemoveBlanks(std::string_view text) {
  std::string result;
  bool quoted = false;
  for (const char c : text) {
    // The quotes themselves stay. After one that is never closed, all further blanks stay too.
    if (c == '"') quoted = !quoted;
    if (c != ' ' || quoted) result += c;
  }
  return result;
}

std::string PrintableText(std::string_view text, HostColours colours) {
  constexpr char kColourCode = '\v';
  constexpr char kDelete = '\x7F';
  const auto is_colour_code = [&](std::size_t at) {
    const std::string_view code = text.substr(at, 4);
    // The length is tested before the characters are, as a code cut off by the end of the text has
    // fewer than four.
    return colours == HostColours::kShown && code.size() == 4 && code[1] == 'b' && code[2] >= '0' &&
           code[2] <= '9' && Contains("0123456789ABCDEF", code.substr(3, 1));
  };
  std::string result(text);
  for (std::size_t i = 0; i < result.size(); ++i) {
    // Unsigned, so that characters above 127 do not count as negative and fall below the blank.
    const unsigned char c = result[i];
    if ((c < ' ' || c == kDelete) && !(c == kColourCode && is_colour_code(i))) result[i] = ' ';
  }
  return result;
}

std::string StrReplaceChar(std::string_view text, char from, char to) {
  std::string result(text);
  std::ranges::replace(result, from, to);
  return result;
}

std::vector<std::string> SplitAtBlanks(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t start = text.find_first_not_of(kBlankOrNul); start != kNowhere;) {
    const std::size_t end = text.find_first_of(kBlankOrNul, start);
    // At the last word `end` is npos: substr then takes the rest, and the next search finds
    // nothing and ends the loop.
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kBlankOrNul, end);
  }
  return words;
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != kNowhere;
}

bool EqualNoCase(std::string_view one, std::string_view other) {
  return std::ranges::equal(one, other, {}, UpperCase, UpperCase);
}

int StrFindNoCase(int start, std::string_view text, std::string_view pattern) {
  if (start < 1 || start > StrLength(text)) return 0;
  const auto matches = [](char c, char wanted) {
    return wanted == '?' || UpperCase(c) == UpperCase(wanted);
  };
  const auto* const found =
      std::search(text.begin() + start - 1, text.end(), pattern.begin(), pattern.end(), matches);
  // Counted from the start of the text, not from `start`: "a?" from 3 on in "ABCAB" gives 4.
  return found == text.end() ? 0 : static_cast<int>(found - text.begin()) + 1;
}

std::vector<std::string> WrapText(std::string_view text, int width) {
  std::vector<std::string> lines;
  // With no room at all the loop would never move on.
  const std::size_t room = Count(std::max(width, 1));
  const std::size_t end_of_words = text.find_last_not_of(' ') + 1;
  for (std::size_t start = 0; start < end_of_words;) {
    const std::string_view chunk = text.substr(start, room);
    std::size_t length = chunk.size();
    std::size_t next = start + length;
    if (const std::size_t line_end = chunk.find('\r'); line_end != kNowhere) {
      length = line_end;
      next = start + line_end + 1;
    } else if (next < text.size() && chunk.find(' ') != kNowhere) {
      // The search begins one past the chunk, so a word that just fits stays whole: "one two
      // three" at width 7 gives "one two". A chunk without a blank is cut at the width instead.
      length = text.rfind(' ', next) - start;
      next = text.find_first_not_of(' ', start + length);
    }
    lines.emplace_back(chunk.substr(0, length));
    start = next;
  }
  return lines;
}

}  // namespace kestov
