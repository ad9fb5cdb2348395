#include "json/json_text.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/codepage.h"

namespace json {

namespace {

// Code page 936 and UTF-16 agree on 0..127, which is most of what passes through
// (paths, numbers, field separators): a text that is ASCII up to its end is copied
// unit by unit in the same pass that finds its end, the rest goes through the
// conversion. `ascii` is the length of the ASCII run at the start of a UTF-16 text.
std::string narrow(std::u16string_view text, size_t ascii) {
  try {
    if (ascii == text.size()) return std::string(text.begin(), text.end());
    return codepage::from_utf16(text);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace

std::u16string_view widen_text(std::string_view text, std::u16string& out) {
  text = text.substr(0, text.find('\0'));
  try {
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) {
      out.assign(text.begin(), text.end());
    } else {
      codepage::to_utf16(text, out);  // no NUL byte left, so no NUL unit either
    }
  } catch (const std::bad_alloc&) {
    out.clear();
  }
  return out;
}

std::string narrow_text(const char16_t* text) {
  if (text == nullptr) return {};
  const char16_t* ascii_end = text;
  while (*ascii_end != 0 && *ascii_end < 0x80) ++ascii_end;
  auto ascii = static_cast<size_t>(ascii_end - text);
  return narrow(*ascii_end == 0 ? std::u16string_view(text, ascii) : text_view(text), ascii);
}

int32_t text_length(const char16_t* text) {
  if (text == nullptr) return 0;
  return static_cast<int32_t>(std::char_traits<char16_t>::length(text));
}

char16_t* copy_text(JsonAllocator& allocator, std::u16string_view units) {
  char16_t* text = allocate_array<char16_t>(allocator, units.size() + 1);
  if (text != nullptr && !units.empty()) std::memcpy(text, units.data(), units.size() * sizeof(char16_t));
  return text;
}

}  // namespace json
