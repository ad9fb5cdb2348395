#include "json/json_unescape.h"

#include <algorithm>

namespace json {

namespace {

int hex_digit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The code unit of the four digits at `digits`, or -1 when one is not hexadecimal.
int32_t hex_unit(const char16_t* digits) {
  int32_t unit = 0;
  for (int k = 0; k < 4; ++k) {
    int d = hex_digit(digits[k]);
    if (d < 0) return -1;
    unit = unit * 16 + d;
  }
  return unit;
}

char16_t control_for(char16_t letter) {
  switch (letter) {
    case u'b': return 8;
    case u't': return 9;
    case u'r': return 13;
    case u'f': return 12;
    default: return 0;
  }
}

}  // namespace

// One pass with a read index r and a write index w, so that a text full of escapes
// costs no more than one without.
int32_t unescape_in_place(char16_t* text, int32_t length, bool decode_u_escapes) {
  int32_t w = static_cast<int32_t>(std::find(text, text + length, u'\\') - text);
  for (int32_t r = w; r < length;) {
    char16_t next = r + 1 < length ? text[r + 1] : u'\0';
    if (text[r] != u'\\') {
      text[w++] = text[r++];
    } else if (next == u'\\' || next == u'/' || next == u'"') {
      text[w++] = next;
      r += 2;
    } else if (control_for(next) != 0) {
      text[w++] = control_for(next);
      r += 2;
    } else if (next == u'n') {
      if (w != 0 && text[w - 1] != u'\r') text[w++] = u'\r';
      text[w++] = u'\n';
      r += 2;
    } else if (next == u'u' && decode_u_escapes && r + 5 < length && hex_unit(text + r + 2) >= 0) {
      int32_t unit = hex_unit(text + r + 2);
      if (unit != 0) text[w++] = static_cast<char16_t>(unit);
      r += 6;
    } else {
      text[w++] = text[r++];
    }
  }
  std::fill(text + w, text + length, u'\0');
  return w;
}

}  // namespace json
