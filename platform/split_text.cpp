#include "platform/split_text.h"

#include <cstring>

#include "platform/codepage.h"

std::vector<std::string> split_text(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  // A pointer walk with the first byte tested before the rest: a loaded scheme of
  // 100 000 lines is split on the window's thread.
  const char* p = text.data();
  const size_t n = text.size();
  const char first = separator.front();
  size_t start = 0;
  size_t i = 0;
  while (i < n) {
    if (p[i] == first && n - i >= separator.size() && std::memcmp(p + i, separator.data(), separator.size()) == 0) {
      pieces.emplace_back(p + start, i - start);
      i += separator.size();
      start = i;
    } else if (codepage::is_lead_byte(static_cast<unsigned char>(p[i])) && i + 1 < n) {
      i += 2;
    } else {
      ++i;
    }
  }
  if (start < text.size()) pieces.emplace_back(text.substr(start));
  return pieces;
}
