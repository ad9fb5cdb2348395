/*
 * Converts user text to an integer: full-width ASCII forms of code page 936 are first folded to
 * ASCII, then blanks, one sign and digits are scanned.
 */
#include "script/text_to_int.h"

#include <string>

#include "platform/codepage.h"

namespace {

std::string fold_full_width(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    auto b = static_cast<unsigned char>(text[i]);
    if (i + 1 < text.size() && codepage::is_lead_byte(b)) {
      auto t = static_cast<unsigned char>(text[i + 1]);
      // In the full-width row the trail byte minus 0x80 is the ASCII byte, so A3 B5 becomes '5'.
      if (b == 0xA3 && t >= 0xA1 && t <= 0xFE) {
        out += static_cast<char>(t - 0x80);
      } else if (b == 0xA1 && t == 0xA1) {
        out += ' ';
      } else {
        out += text.substr(i, 2);
      }
      ++i;
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

int32_t text_to_int(std::string_view text) {
  std::string folded = fold_full_width(text);
  size_t i = 0;
  while (i < folded.size() && is_blank(folded[i])) ++i;
  bool negative = false;
  if (i < folded.size() && (folded[i] == '+' || folded[i] == '-')) negative = folded[i++] == '-';
  uint32_t value = 0;
  for (; i < folded.size() && folded[i] >= '0' && folded[i] <= '9'; ++i) {
    value = value * 10u + static_cast<uint32_t>(folded[i] - '0');
  }
  // Unsigned arithmetic wraps modulo 2^32, so "-5" gives 0u - 5, which casts back to -5; text
  // after the digits is ignored.
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}
