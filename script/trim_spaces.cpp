/*
 * Trims ASCII and full-width spaces from both ends, stepping over whole characters.
 */
#include "script/trim_spaces.h"

#include "platform/codepage.h"

namespace {
constexpr std::string_view full_width_space = "　";
}

std::string_view trim_spaces(std::string_view text) {
  size_t begin = std::string_view::npos;
  size_t end = 0;
  for (size_t i = 0; i < text.size();) {
    size_t length = codepage::is_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    std::string_view character = text.substr(i, length);
    if (character != " " && character != full_width_space) {
      if (begin == std::string_view::npos) begin = i;
      end = i + length;
    }
    i += length;
  }
  return begin == std::string_view::npos ? std::string_view{} : text.substr(begin, end - begin);
}
