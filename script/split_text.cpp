/*
 * Splits text at each separator but never matches one starting on the trail byte of a double-byte
 * character, so "a,,b" gives "a", "", "b", while a trailing separator adds no empty piece.
 */
#include "script/split_text.h"

#include "platform/codepage.h"

std::vector<std::string> split_text(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text.substr(i, separator.size()) == separator) {
      pieces.emplace_back(text.substr(start, i - start));
      i += separator.size();
      start = i;
    } else if (codepage::is_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
      i += 2;
    } else {
      ++i;
    }
  }
  if (start < text.size()) pieces.emplace_back(text.substr(start));
  return pieces;
}
