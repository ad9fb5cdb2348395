/*
 * Spells UTF-16 text into code page 936 and back. A character counts as kept only when its bytes
 * convert back to itself. spell_outside_code_page first tries the whole text that way, then goes
 * character by character, taking a surrogate pair as one character, and writes each lost one as
 * {U+hex}. unspell_code_points converts the whole text first, then replaces each well-formed
 * braced code point by its one or two units.
 */
#include "platform/code_point_spelling.h"

#include <cstdio>
#include <utility>

#include "platform/codepage.h"

namespace {

bool is_high_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

int hex_value(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// The code point braced at the start of `text` and the units it takes; 0 units when
// none is.
std::pair<char32_t, size_t> braced_code_point(std::u16string_view text) {
  if (text.size() < 5 || text.substr(0, 3) != u"{U+") return {0, 0};
  char32_t c = 0;
  size_t i = 3;
  // At most six digits are read (i stays below 9). A seventh digit leaves text[i] a digit rather
  // than '}', so the spelling is rejected.
  for (; i < text.size() && i < 9 && hex_value(text[i]) >= 0; ++i) c = c * 16 + static_cast<char32_t>(hex_value(text[i]));
  if (i == 3 || i >= text.size() || text[i] != u'}' || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
  return {c, i + 1};
}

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
  // A pair joins into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  if (character.size() == 2) c = 0x10000 + ((c - 0xD800) << 10) + (character[1] - 0xDC00);
  char spelled[16];
  // %04X pads to four digits, so U+E9 is spelled {U+00E9}.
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

std::u16string unspell_code_points(std::string_view text) {
  const std::u16string wide = codepage::to_utf16(text);
  std::u16string out;
  out.reserve(wide.size());
  for (size_t i = 0; i < wide.size();) {
    auto [c, units] = braced_code_point(std::u16string_view(wide).substr(i));
    if (units == 0) {
      out += wide[i++];
      continue;
    }
    if (c >= 0x10000) {
      // 0x1F600 splits back as follows. 0xF600 >> 10 = 0x3D gives D83D, and 0xF600 & 0x3FF = 0x200
      // gives DE00.
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
    i += units;
  }
  return out;
}
