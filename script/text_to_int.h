#pragma once
#include <cstdint>
#include <string_view>

// The one conversion of user text to an integer: full-width ASCII forms of code page
// 936 fold to ASCII, then blanks, one sign and decimal digits (modulo 2^32); no
// digits give 0.
int32_t text_to_int(std::string_view text);
