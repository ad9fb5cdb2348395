#pragma once
// The number readings of the reader: plain decimals for indexes and string values,
// 64-bit integer tokens, real tokens, and the 32-bit integer of a real.
#include <cstdint>
#include <string_view>

namespace json {

// An optional '-' and decimal digits up to the first other unit; a text that does not
// begin with '-' or a digit is 0 (no blanks, no '+'). Wraps modulo 2^32.
int32_t str_to_int(std::u16string_view text);

// Optional blanks, an optional sign and decimal digits up to the first other unit;
// beyond the 64-bit range the result saturates at INT64_MAX or INT64_MIN.
int64_t wtoi64(std::u16string_view text);

// Optional blanks, sign, digits, point and fraction, exponent, up to the first unit
// that does not fit; no number read gives 0. Out-of-range magnitudes give infinity or
// zero. Independent of the C locale.
double read_real(std::string_view text);

// Truncated toward zero to 64 bits (saturating, as for integer tokens); the low 32 bits.
int32_t real_to_int32(double value);

}  // namespace json
