#pragma once
// UTF-16 texts inside a document, and the conversions at its boundary with the
// caller's code page 936 text.
#include <cstdint>
#include <string>
#include <string_view>

#include "json/json_allocator.h"

namespace json {

// Code page 936 bytes to UTF-16, cut at the first NUL, into `out` (its capacity
// reused); the result views `out`. A failed conversion is the empty text, which every
// caller takes as no text at all.
std::u16string_view widen_text(std::string_view text, std::u16string& out);

// UTF-16 to code page 936 bytes, up to the first NUL; unrepresentable characters
// become the code page's default character. A missing text gives the empty text.
std::string narrow_text(const char16_t* text);

// Units before the terminating NUL; 0 for a missing text.
int32_t text_length(const char16_t* text);

// An owned, NUL-terminated copy of `units`, or nullptr when it cannot be allocated.
char16_t* copy_text(JsonAllocator& allocator, std::u16string_view units);

// Frees an owned text and leaves none.
inline void free_text(JsonAllocator& allocator, char16_t*& text) {
  if (text == nullptr) return;
  allocator.release(text);
  text = nullptr;
}

inline std::u16string_view text_view(const char16_t* text) {
  return text == nullptr ? std::u16string_view() : std::u16string_view(text, static_cast<size_t>(text_length(text)));
}

}  // namespace json
