#include "engine/key_syntax.h"

#include <array>

#include "script/key_names.h"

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

std::optional<int32_t> repeat_count(std::u16string_view digits) {
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  int32_t n = 0;
  for (char16_t d : digits) {
    if (d < u'0' || d > u'9') return std::nullopt;
    n = n * 10 + (d - u'0');
  }
  if (n > KeySyntax::max_repeat) return std::nullopt;
  return n;
}

// What stands between a pair of braces: a key name or a character, and a count.
std::optional<KeyStroke> braced(std::u16string_view content) {
  KeyStroke stroke;
  std::u16string_view name = content;
  size_t space = content.rfind(u' ');
  if (space != std::u16string_view::npos && space > 0 && space + 1 < content.size()) {
    std::optional<int32_t> n = repeat_count(content.substr(space + 1));
    if (!n) return std::nullopt;
    stroke.repeat = *n;
    name = content.substr(0, space);
  }
  auto [c, units] = character_at(name, 0);
  if (units == name.size()) {
    KeyStroke typed = character_stroke(c);
    typed.repeat = stroke.repeat;
    return typed;
  }
  for (const NamedKey& k : named_keys) {
    if (same_name(k.name, name)) {
      stroke.virtual_key = k.code;
      stroke.extended = k.extended;
      return stroke;
    }
  }
  if (name.size() >= 2 && upper(name[0]) == u'F') {
    std::optional<int32_t> f = repeat_count(name.substr(1));
    if (f && *f >= 1 && *f <= 16 && name[1] != u'0') {
      stroke.virtual_key = static_cast<uint8_t>(0x70 + *f - 1);
      return stroke;
    }
  }
  return std::nullopt;
}

}  // namespace

namespace KeySyntax {

std::optional<std::vector<KeyStroke>> parse(std::u16string_view text) {
  std::vector<KeyStroke> strokes;
  std::vector<int> groups;  // modifiers held by each open parenthesis
  int pending = 0;
  auto held = [&] { return (groups.empty() ? 0 : groups.back()) | pending; };
  auto add = [&](KeyStroke s) {
    s.modifiers = held();
    pending = 0;
    strokes.push_back(s);
  };
  size_t i = 0;
  while (i < text.size()) {
    char16_t c = text[i];
    if (c == u'+' || c == u'^' || c == u'%') {
      pending |= c == u'+' ? KeyEventModifiers::Shift : c == u'^' ? KeyEventModifiers::Ctrl : KeyEventModifiers::Alt;
      ++i;
    } else if (c == u'~') {
      add({.virtual_key = enter_key});
      ++i;
    } else if (c == u'(') {
      groups.push_back(held());
      pending = 0;
      ++i;
    } else if (c == u')') {
      if (groups.empty()) return std::nullopt;
      groups.pop_back();
      pending = 0;
      ++i;
    } else if (c == u'{') {
      // The first character inside may itself be a closing brace: "{}}".
      size_t close = i + 2 <= text.size() ? text.find(u'}', i + 2) : std::u16string_view::npos;
      if (close == std::u16string_view::npos) return std::nullopt;
      std::optional<KeyStroke> s = braced(text.substr(i + 1, close - i - 1));
      if (!s) return std::nullopt;
      add(*s);
      i = close + 1;
    } else if (c == u'}') {
      return std::nullopt;
    } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      add(character_stroke(c));  // one line break, one Enter
      i += 2;
    } else {
      auto [ch, units] = character_at(text, i);
      add(character_stroke(ch));
      i += units;
    }
  }
  if (!groups.empty()) return std::nullopt;
  return strokes;
}

std::u16string escape_literals(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c == u'+' || c == u'^' || c == u'%' || c == u'~') {
      out += u'{';
      out += c;
      out += u'}';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace KeySyntax
