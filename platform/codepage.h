#pragma once
// Conversions between the program's text (code page 936 bytes) and UTF-16, used at
// every boundary with the operating system and inside the JSON reader.
#include <string>
#include <string_view>

namespace codepage {

// Bytes that do not form a code page 936 character become U+003F ('?'). Replaces
// out's content, reusing its capacity, so that a caller converting text after text
// allocates only when a text is longer than any before.
void to_utf16(std::string_view text, std::u16string& out);

inline std::u16string to_utf16(std::string_view text) {
  std::u16string out;
  to_utf16(text, out);
  return out;
}

// Characters that code page 936 cannot represent become '?'.
std::string from_utf16(std::u16string_view text);

// True when byte b starts a double-byte character of code page 936.
constexpr bool is_lead_byte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

}  // namespace codepage
