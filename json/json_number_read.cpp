/*
 * Turns decimal texts into numbers without depending on the locale. Integer reads either wrap or
 * saturate. The real read is built on std::from_chars and turns out-of-range results into infinity
 * or zero. A real converts to 32 bits by saturating truncation to 64 bits.
 */
#include "json/json_number_read.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace json {

namespace {

bool is_blank(char32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }

// Decimal exponent of the first significant digit of a number text (sign and blanks
// removed), or INT32_MIN when every digit is 0. Tells overflow from underflow.
int64_t leading_exponent(std::string_view number) {
  size_t e = number.find_first_of("eE");
  std::string_view mantissa = number.substr(0, e);
  int64_t exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = number.substr(e + 1);
    bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
    // The exponent is clamped at one billion, so a long run of exponent digits cannot overflow the
    // int64_t; the clamp still leaves the sign test below correct.
    for (char c : digits) exponent = std::min<int64_t>(exponent * 10 + (c - '0'), 1'000'000'000);
    if (negative) exponent = -exponent;
  }
  size_t point = std::min(mantissa.find('.'), mantissa.size());
  size_t first = mantissa.find_first_of("123456789");
  // An all-zero mantissa never overflows, so INT32_MIN makes the caller treat it as underflow.
  if (first == std::string_view::npos) return std::numeric_limits<int32_t>::min();
  // For "123.4", first = 0 and point = 3, so place = 2 (1.234e2); for "0.005", first = 4 and point
  // = 1, so place = -3 (5e-3).
  int64_t place = first < point ? static_cast<int64_t>(point - first) - 1 : -static_cast<int64_t>(first - point);
  return place + exponent;
}

}  // namespace

int32_t str_to_int(std::u16string_view text) {
  size_t i = 0;
  bool negative = !text.empty() && text[0] == u'-';
  if (negative) i = 1;
  uint32_t value = 0;
  // Unsigned arithmetic wraps modulo 2^32, so "4294967297" reads as 1.
  for (; i < text.size() && is_digit(text[i]); ++i) value = value * 10 + static_cast<uint32_t>(text[i] - u'0');
  // The negation is done in unsigned arithmetic, so "-2147483648" gives 2147483648u, which
  // converts to INT32_MIN.
  return static_cast<int32_t>(negative ? 0u - value : value);
}

int64_t wtoi64(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  bool negative = i < text.size() && text[i] == u'-';
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
  // Accumulated as a negative number, whose range reaches INT64_MIN.
  constexpr int64_t min = std::numeric_limits<int64_t>::min();
  int64_t value = 0;
  bool saturated = false;
  for (; i < text.size() && is_digit(text[i]); ++i) {
    int digit = text[i] - u'0';
    // Checks whether value * 10 - digit would fall below INT64_MIN; C++ division truncates toward
    // zero, which for this negative quotient is the exact ceiling. Once saturated, the remaining
    // digits are only skipped.
    if (value < (min + digit) / 10) saturated = true;
    if (!saturated) value = value * 10 - digit;
  }
  if (saturated) return negative ? min : std::numeric_limits<int64_t>::max();
  if (negative) return value;
  // Negating INT64_MIN would overflow, so "9223372036854775808" without a '-' gives INT64_MAX.
  return value == min ? std::numeric_limits<int64_t>::max() : -value;
}

double read_real(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && is_blank(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  // from_chars accepts a leading '-' but not '+', so the sign is stripped here and a second one,
  // as in "+-5", reads as no number.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) return 0;  // from_chars would take a second sign
  const char* begin = text.data() + i;
  double value = 0;
  auto [end, error] = std::from_chars(begin, text.data() + text.size(), value, std::chars_format::general);
  if (error == std::errc::invalid_argument) return 0;
  // On this error from_chars leaves value unset, but end still marks the number it matched.
  // "1e400" has leading exponent 400 and becomes infinity; "1e-400" has -400 and becomes 0.
  if (error == std::errc::result_out_of_range) {
    bool overflow = leading_exponent(std::string_view(begin, static_cast<size_t>(end - begin))) >= 0;
    value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

int32_t real_to_int32(double value) {
  // 2^63 is exact as a double; any value at or above it, or below -2^63, would make the cast
  // undefined.
  constexpr double limit = 9223372036854775808.0;  // 2^63
  int64_t whole;
  if (std::isnan(value)) {
    whole = 0;
  } else if (value >= limit) {
    whole = std::numeric_limits<int64_t>::max();
  } else if (value < -limit) {
    whole = std::numeric_limits<int64_t>::min();
  } else {
    whole = static_cast<int64_t>(value);
  }
  // Keeps the low 32 bits, so 4294967296.5 gives 0 and 1e30 (INT64_MAX) gives -1; NaN gives 0.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(whole)));
}

}  // namespace json
