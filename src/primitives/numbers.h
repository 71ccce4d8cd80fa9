// Numbers to text and back, and the rounding that the reports use.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestov {

/// The number right-aligned in a picture such as "##,###" or "###.##", always of the mask's length.
/// A leading "+" shows the sign, "$$" a dollar and "**" fills with stars. Text before and after the
/// picture stays as it is. A number that does not fit shows "%" and its low-order end.
std::string StrFormatNumber(std::string_view number, std::string_view mask);
std::string StrFormatNumber(std::int64_t number, std::string_view mask);
std::string FormatFraction(double number, std::string_view mask);
std::string StrFormatNumber(std::floating_point auto number, std::string_view mask) {
  return FormatFraction(number, mask);
}

/// Decimal digits after a blank or a minus sign.
std::string SignedText(std::int64_t number);
/// At least `digits` digits.
std::string ZeroPadded(std::int64_t number, int digits);

/// The number with which the text begins, after any blanks; 0 when there is none.
double NumberValue(std::string_view text);
/// The same, rounded to a whole number and held within the range of an int.
int WholeValue(std::string_view text);

/// The nearest whole number, halves to the even one.
std::int64_t Round(double number);
/// 0 when the divisor is 0.
double Quotient(double dividend, double divisor);
/// Half of a number of columns, rounded; for centring.
int Half(int columns);

}  // namespace kestov
