#include "script/code_point_spelling.h"

#include <cstdio>

#include "platform/codepage.h"

namespace {

bool is_high_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code page's bytes for one character, when they give the character back; a
// "best fit" that gives another character is no spelling of it.
bool append_if_kept(std::string& out, std::u16string_view character) {
  std::string bytes = codepage::from_utf16(character);
  if (codepage::to_utf16(bytes) != character) return false;
  out += bytes;
  return true;
}

void append_code_point(std::string& out, std::u16string_view character) {
  char32_t c = character[0];
  if (character.size() == 2) c = 0x10000 + ((c - 0xD800) << 10) + (character[1] - 0xDC00);
  char spelled[16];
  std::snprintf(spelled, sizeof spelled, "{U+%04X}", static_cast<unsigned>(c));
  out += spelled;
}

}  // namespace

std::string spell_outside_code_page(std::u16string_view text) {
  std::string out;
  if (append_if_kept(out, text)) return out;
  out.clear();
  for (size_t i = 0; i < text.size();) {
    size_t units = is_high_surrogate(text[i]) && i + 1 < text.size() && is_low_surrogate(text[i + 1]) ? 2 : 1;
    std::u16string_view character = text.substr(i, units);
    if (!append_if_kept(out, character)) append_code_point(out, character);
    i += units;
  }
  return out;
}
