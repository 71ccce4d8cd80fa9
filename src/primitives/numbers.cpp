/*
 * Formats numbers into picture masks and reads them back from text. ReadPicture measures the mask,
 * ScaledDigits rounds the number's text to a plain row of digits, and Render lays these into the
 * picture from the right. Rounding for a mask is done on decimal text, halves going away from
 * zero, whereas Round takes halves to the even number. Floating-point numbers are first turned
 * into text by FormatFraction, and whole ones skip the rounding.
 */
#include "primitives/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "primitives/text.h"

namespace kestov {
namespace {

constexpr auto kNowhere = std::string_view::npos;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Picture {
  std::size_t start = 0;  ///< Where it stands in the mask.
  std::size_t width = 0;
  std::size_t decimals = 0;
  char fill = ' ';
  bool always_signed = false;
  bool dollar = false;
  bool grouped = false;
  bool has_point = false;
  bool has_whole_places = false;
};

// Skips the text before the picture, then takes sign, stars, dollar and places in that order,
// stopping at the first character that does not fit. "Total ##,###.## kr" gives start 6, width 9
// and 2 decimals, grouped.
Picture ReadPicture(std::string_view mask) {
  Picture picture;
  while (picture.start < mask.size() && !Contains("+$*#.", mask.substr(picture.start, 1))) {
    ++picture.start;
  }
  std::string_view rest = mask.substr(picture.start);
  const auto take = [&rest](std::string_view prefix) {
    const bool there = rest.starts_with(prefix);
    if (there) rest.remove_prefix(prefix.size());
    return there;
  };
  picture.always_signed = take("+");
  if (take("**")) picture.fill = '*';
  picture.dollar = take(picture.fill == '*' ? "$" : "$$");
  // These signs stand for whole places too, so 0.5 shows as "$0.50" in "$$.##", but as ".50" in
  // ".##".
  picture.has_whole_places = picture.dollar || picture.fill == '*';
  for (; !rest.empty(); rest.remove_prefix(1)) {
    if (rest.front() == '.' && !picture.has_point) {
      picture.has_point = true;
    } else if (rest.front() == '#' && picture.has_point) {
      ++picture.decimals;
    } else if (rest.front() == '#' || (rest.front() == ',' && !picture.has_point)) {
      picture.has_whole_places = true;
      picture.grouped = picture.grouped || rest.front() == ',';
    } else {
      break;
    }
  }
  picture.width = mask.size() - picture.start - rest.size();
  return picture;
}

/// The digits of a number's text, rounded so that the last `decimals` of them are the fraction.
std::string ScaledDigits(std::string_view number, std::size_t decimals) {
  const std::size_t exponent_at = number.find_first_of("EDe");
  const std::string_view mantissa = number.substr(0, exponent_at);
  std::string digits;
  std::ranges::copy_if(mantissa, std::back_inserter(digits), IsDigit);

  // Counts the digits to keep: those before the point, plus the decimals, plus the exponent.
  // "2.345" with 2 decimals keeps 3 of "2345", and the 5 that follows rounds them up to "235".
  // "1.5E+3" with none keeps 4, so "15" is filled up to "1500".
  auto kept = std::ranges::count_if(mantissa.substr(0, mantissa.find('.')), IsDigit);
  kept += static_cast<int>(decimals);
  if (exponent_at != kNowhere) kept += WholeValue(number.substr(exponent_at + 1, 4));

  // With a negative count, the number is too small to reach even the rounding place, and no digits
  // are left.
  bool carry = kept >= 0 && kept < std::ssize(digits) && digits[kept] >= '5';
  digits.resize(std::max<std::ptrdiff_t>(kept, 0), '0');
  for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  // A carry out of the front needs a new digit: "99.6" without decimals becomes "100", and "6E-1",
  // which keeps no digits, becomes "1".
  return carry ? '1' + digits : digits;
}

/// Fills the picture from its right end.
std::string Render(std::string_view digits, bool negative, const Picture& picture,
                   std::string_view mask) {
  std::string result(mask);
  char* const field = &result[picture.start];
  std::size_t room = picture.width;
  // Once the room is used up, each further character only marks the first place: 12345 in "###"
  // shows "%45".
  const auto put = [&](char c) {
    if (room > 0) {
      field[--room] = c;
    } else if (picture.width > 0) {
      field[0] = '%';
    }
  };
  const auto take_last_digit = [&digits] {
    if (digits.empty()) return '0';
    const char digit = digits.back();
    digits.remove_suffix(1);
    return digit;
  };

  // Leading zeros would take up room. The min covers digits that are all zeros or none, where the
  // search gives npos.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  // Decimals come first, and missing digits count as zeros, so "5" with 2 decimals gives "05"
  // behind the point.
  for (std::size_t place = 0; place < picture.decimals; ++place) put(take_last_digit());
  if (picture.has_point) put('.');
  for (int place = 0; !digits.empty() || (place == 0 && picture.has_whole_places); ++place) {
    if (picture.grouped && place > 0 && place % 3 == 0) put(',');
    put(take_last_digit());
  }
  if (picture.dollar) put('$');
  // Put after the dollar, so the sign stands to its left, as in "-$5.00".
  if (negative || picture.always_signed) put(negative ? '-' : '+');
  std::fill_n(field, room, picture.fill);
  return result;
}

}  // namespace

std::string StrFormatNumber(std::string_view number, std::string_view mask) {
  const Picture picture = ReadPicture(mask);
  return Render(ScaledDigits(number, picture.decimals), number.starts_with('-'), picture, mask);
}

std::string StrFormatNumber(std::int64_t number, std::string_view mask) {
  const Picture picture = ReadPicture(mask);
  std::string digits = std::to_string(number);
  // A whole number needs only zeros for its decimals: 5 in "##.##" becomes "500" and shows as "
  // 5.00". The minus is cut from the text, so the lowest 64-bit number need not be negated.
  digits.append(picture.decimals, '0');
  return Render(std::string_view(digits).substr(number < 0 ? 1 : 0), number < 0, picture, mask);
}

std::string FormatFraction(double number, std::string_view mask) {
  // Fifteen digits drop the binary noise, so that 2.345 rounds up as it reads.
  constexpr int kSignificantDigits = 15;
  std::array<char, 32> text{};
  const char* const end = std::to_chars(text.begin(), text.end(), number,
                                        std::chars_format::general, kSignificantDigits)
                              .ptr;
  return StrFormatNumber(std::string_view(text.data(), end), mask);
}

std::string SignedText(std::int64_t number) { return Concat(number < 0 ? "" : " ", number); }

std::string ZeroPadded(std::int64_t number, int digits) {
  const std::string text = std::to_string(number);
  // A negative number is given as it is, without padding.
  return number < 0 ? text : Repeat('0', digits - StrLength(text)) + text;
}

double NumberValue(std::string_view text) {
  text.remove_prefix(StrLeadingBlanks(text));
  // std::from_chars takes a minus but no plus. It leaves the number at 0 when it finds none or one
  // out of range, and the fixed format ends "12E5" at 12.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  std::from_chars(text.begin(), text.end(), number, std::chars_format::fixed);
  return std::isfinite(number) ? number : 0;
}

int WholeValue(std::string_view text) {
  constexpr double kLargest = std::numeric_limits<int>::max();
  // Clamped before rounding, so that the cast to int cannot overflow.
  return static_cast<int>(Round(std::clamp(NumberValue(text), -kLargest, kLargest)));
}

std::int64_t Round(double number) { return std::llrint(number); }

double Quotient(double dividend, double divisor) { return divisor == 0 ? 0 : dividend / divisor; }

// Halves go to the even number: 5 columns give 2, and 7 give 4.
int Half(int columns) { return static_cast<int>(Round(columns / 2.0)); }

}  // namespace kestov
