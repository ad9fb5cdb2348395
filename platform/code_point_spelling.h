#pragma once
// A text from the system's UTF-16 into code page 936, where each character that the
// code page lacks is spelled as its braced code point, "{U+1F600}": so it survives the
// code page and the file, where a plain conversion would leave a "?". The typist types
// such a spelling as that character, and a window's title is compared through it.
#include <string>
#include <string_view>

std::string spell_outside_code_page(std::u16string_view text);

// The characters a spelled text stands for: code page 936 into UTF-16, each braced
// code point ("{U+1F600}", one to six hex digits, up to U+10FFFF, not a surrogate) as
// its character. Any other brace is itself.
std::u16string unspell_code_points(std::string_view text);
