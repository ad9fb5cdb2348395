#include "platform/integer_entry.h"

#include <cstdint>
#include <limits>

bool digits_only_accepts(char32_t typed) {
  return (typed >= U'0' && typed <= U'9') || typed == U'-' || typed < 0x20 || typed == 0x7F;
}

std::string integer_entry_text(std::string_view text) {
  constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > limit) value = limit;  // saturate: only the clamped result matters
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return value == 0 ? std::string() : std::to_string(value);
}
