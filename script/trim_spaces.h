#pragma once
#include <string_view>

// The text without the ASCII spaces and full-width spaces "　" at either end; tabs,
// line breaks and everything between are kept. Characters of code page 936 are
// stepped over whole, so a trail byte never counts as half of a space.
std::string_view trim_spaces(std::string_view text);
