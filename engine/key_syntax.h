#pragma once
// The shell's key syntax, as our typist reads it. A character types itself; braces
// name a key ("{ENTER}", "{TAB 3}") or a character ("{+}", "{} 2}") with an optional
// repeat count; "+", "^" and "%" hold Shift, Ctrl and Alt over the next key or the
// next parenthesised group; "~" is Enter. Braces and parentheses must match. A line
// break (CR LF, a lone CR or a lone LF) presses Enter once and a tab presses Tab, as
// a person typing the text would.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct KeyStroke {
  char32_t character = 0;   // typed as text unless `virtual_key` is set
  uint8_t virtual_key = 0;  // a named key
  bool extended = false;
  int modifiers = 0;  // KeyEventModifiers bits held over the stroke
  int32_t repeat = 1;
  bool operator==(const KeyStroke&) const = default;
};

namespace KeySyntax {

// Longer repeats are refused, so that one step cannot type for hours.
inline constexpr int32_t max_repeat = 10000;

// Nothing when the text breaks the syntax (an unmatched brace or parenthesis, an
// unknown key name, a bad repeat count).
std::optional<std::vector<KeyStroke>> parse(std::u16string_view text);

// "+", "^", "%" and "~" become "{+}", "{^}", "{%}" and "{~}", so that they type
// themselves; everything else keeps its meaning.
std::u16string escape_literals(std::u16string_view text);

}  // namespace KeySyntax
