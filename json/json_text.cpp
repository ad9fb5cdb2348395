#include "json/json_text.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/codepage.h"

namespace json {

namespace {

// Code page 936 and UTF-16 agree on 0..127, which is most of what passes through
// (paths, numbers, field separators): those texts skip the conversion library.
bool all_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool all_ascii(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

}  // namespace

std::u16string widen_text(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  try {
    if (all_ascii(text)) return std::u16string(text.begin(), text.end());
    return codepage::to_utf16(text);  // no NUL byte left, so no NUL unit either
  } catch (const std::bad_alloc&) {
    return {};
  }
}

std::string narrow_text(std::u16string_view text) {
  text = text.substr(0, text.find(u'\0'));
  try {
    if (all_ascii(text)) return std::string(text.begin(), text.end());
    return codepage::from_utf16(text);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

std::string narrow_text(const char16_t* text) { return narrow_text(text_view(text)); }

int32_t text_length(const char16_t* text) {
  if (text == nullptr) return 0;
  return static_cast<int32_t>(std::char_traits<char16_t>::length(text));
}

char16_t* copy_text(JsonAllocator& allocator, std::u16string_view units) {
  char16_t* text = allocate_array<char16_t>(allocator, units.size() + 1);
  if (text != nullptr && !units.empty()) std::memcpy(text, units.data(), units.size() * sizeof(char16_t));
  return text;
}

void free_text(JsonAllocator& allocator, char16_t*& text) {
  if (text == nullptr) return;
  allocator.release(text);
  text = nullptr;
}

}  // namespace json
