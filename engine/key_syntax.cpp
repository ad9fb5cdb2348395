#include "engine/key_syntax.h"

#include <array>
#include <optional>

namespace {

struct NamedKey {
  std::u16string_view name;
  uint8_t code;
  bool extended;
};

constexpr std::array<NamedKey, 28> named_keys{{
    {u"BACKSPACE", 0x08, false}, {u"BS", 0x08, false},       {u"BKSP", 0x08, false},
    {u"BREAK", 0x03, false},     {u"CAPSLOCK", 0x14, false}, {u"DELETE", 0x2E, true},
    {u"DEL", 0x2E, true},        {u"DOWN", 0x28, true},      {u"END", 0x23, true},
    {u"ENTER", 0x0D, false},     {u"ESC", 0x1B, false},      {u"HELP", 0x2F, false},
    {u"HOME", 0x24, true},       {u"INSERT", 0x2D, true},    {u"INS", 0x2D, true},
    {u"LEFT", 0x25, true},       {u"NUMLOCK", 0x90, true},   {u"PGDN", 0x22, true},
    {u"PGUP", 0x21, true},       {u"PRTSC", 0x2C, true},     {u"RIGHT", 0x27, true},
    {u"SCROLLLOCK", 0x91, false}, {u"TAB", 0x09, false},     {u"UP", 0x26, true},
    {u"ADD", 0x6B, false},       {u"SUBTRACT", 0x6D, false}, {u"MULTIPLY", 0x6A, false},
    {u"DIVIDE", 0x6F, true},
}};

constexpr uint8_t enter_key = 0x0D;
constexpr uint8_t tab_key = 0x09;

// Line breaks and tabs are keys: a window takes a CR or TAB character for nothing.
KeyStroke character_stroke(char32_t c) {
  if (c == u'\r' || c == u'\n') return {.virtual_key = enter_key};
  if (c == u'\t') return {.virtual_key = tab_key};
  return {.character = c};
}

char16_t upper(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

bool same_name(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

bool is_high_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The character at `i` and how many units it takes; a lone surrogate stands alone.
std::pair<char32_t, size_t> character_at(std::u16string_view text, size_t i) {
  if (is_high_surrogate(text[i]) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
    char32_t c = 0x10000 + ((static_cast<char32_t>(text[i]) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
    return {c, 2};
  }
  return {text[i], 1};
}

std::optional<int32_t> decimal(std::u16string_view digits, int32_t most) {
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  int32_t n = 0;
  for (char16_t d : digits) {
    if (d < u'0' || d > u'9') return std::nullopt;
    n = n * 10 + (d - u'0');
  }
  if (n > most) return std::nullopt;
  return n;
}

std::optional<int> hex_digit(char16_t d) {
  if (d >= u'0' && d <= u'9') return d - u'0';
  if (upper(d) >= u'A' && upper(d) <= u'F') return upper(d) - u'A' + 10;
  return std::nullopt;
}

// "U+" and one to six hex digits, up to U+10FFFF. A surrogate's code point stands
// alone, as a lone surrogate in the text does.
std::optional<char32_t> code_point(std::u16string_view name) {
  if (name.size() < 3 || name.size() > 8 || upper(name[0]) != u'U' || name[1] != u'+') return std::nullopt;
  char32_t c = 0;
  for (char16_t d : name.substr(2)) {
    std::optional<int> v = hex_digit(d);
    if (!v) return std::nullopt;
    c = c * 16 + static_cast<char32_t>(*v);
  }
  if (c > 0x10FFFF) return std::nullopt;
  return c;
}

// A key name, one character or a code point, without its count.
std::optional<KeyStroke> braced_name(std::u16string_view name) {
  auto [c, units] = character_at(name, 0);
  if (units == name.size()) return character_stroke(c);
  for (const NamedKey& k : named_keys)
    if (same_name(k.name, name)) return KeyStroke{.virtual_key = k.code, .extended = k.extended};
  if (name.size() >= 2 && upper(name[0]) == u'F' && name[1] != u'0') {
    std::optional<int32_t> f = decimal(name.substr(1), 16);
    if (f && *f >= 1) return KeyStroke{.virtual_key = static_cast<uint8_t>(0x70 + *f - 1)};
  }
  if (std::optional<char32_t> point = code_point(name)) return character_stroke(*point);
  return std::nullopt;
}

// What stands between a pair of braces: a name and an optional count.
std::optional<KeyStroke> braced(std::u16string_view content) {
  size_t space = content.rfind(u' ');
  if (space == std::u16string_view::npos || space == 0 || space + 1 == content.size()) return braced_name(content);
  std::optional<int32_t> n = decimal(content.substr(space + 1), KeySyntax::max_repeat);
  std::optional<KeyStroke> stroke = n ? braced_name(content.substr(0, space)) : std::nullopt;
  if (stroke) stroke->repeat = *n;
  return stroke;
}

}  // namespace

namespace KeySyntax {

std::vector<KeyStroke> parse(std::u16string_view text) {
  std::vector<KeyStroke> strokes;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == u'{') {
      // The first character inside may itself be a closing brace: "{}}".
      size_t close = i + 2 <= text.size() ? text.find(u'}', i + 2) : std::u16string_view::npos;
      std::optional<KeyStroke> s =
          close == std::u16string_view::npos ? std::nullopt : braced(text.substr(i + 1, close - i - 1));
      if (s) {
        strokes.push_back(*s);
        i = close + 1;
        continue;
      }
    }
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      strokes.push_back(character_stroke(u'\r'));  // one line break, one Enter
      i += 2;
      continue;
    }
    auto [c, units] = character_at(text, i);
    strokes.push_back(character_stroke(c));
    i += units;
  }
  return strokes;
}

}  // namespace KeySyntax
