#pragma once
// A typed text from the system's UTF-16 into code page 936, where each character
// that the code page lacks is spelled as its braced code point, "{U+1F600}", which
// the typist types as that character: so it survives the code page and the file,
// where a plain conversion would leave a "?".
#include <string>
#include <string_view>

std::string spell_outside_code_page(std::u16string_view text);
