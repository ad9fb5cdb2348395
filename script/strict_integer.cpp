/*
 * Reads plain decimal digits, with an optional leading '-', within [low, high]; anything else
 * gives nothing.
 */
#include "script/strict_integer.h"

std::optional<int32_t> read_strict_integer(std::string_view text, int64_t low, int64_t high) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  // At most ten digits, so the int64 sum cannot overflow; a lone "-" is empty by now and fails.
  if (text.empty() || text.size() > 10) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  if (value < low || value > high) return std::nullopt;
  return static_cast<int32_t>(value);
}
