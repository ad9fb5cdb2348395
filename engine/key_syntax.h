#pragma once
// The key syntax of a typed text. Every character types itself, "+", "^", "%", "~",
// "(" and ")" included. Braces hold a key name ("{ENTER}"), one character ("{+}",
// "{{}", "{}}") or a code point in hex ("{U+1F600}", for characters that code page
// 936 lacks), each with an optional repeat count after a space ("{TAB 3}"). A brace
// that opens none of these, a count out of range included, types as itself, and the
// text after it is read on. A line break (CR LF, a lone CR or a lone LF) presses
// Enter once and a tab presses Tab, as a person typing the text would.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct KeyStroke {
  char32_t character = 0;   // typed as text unless `virtual_key` is set
  uint8_t virtual_key = 0;  // a named key
  bool extended = false;
  int32_t repeat = 1;
  bool operator==(const KeyStroke&) const = default;
};

namespace KeySyntax {

// Longer repeats are no count, so that one step cannot type for hours.
inline constexpr int32_t max_repeat = 10000;

// Every text has its strokes: nothing is rejected and nothing dropped.
std::vector<KeyStroke> parse(std::u16string_view text);

}  // namespace KeySyntax
