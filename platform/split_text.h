#pragma once
#include <string>
#include <string_view>
#include <vector>

// The pieces of a text between occurrences of a separator, matched only at character
// boundaries of code page 936. No pieces for an empty text; a separator at the very
// end adds no empty piece; two separators in a row give an empty piece.
std::vector<std::string> split_text(std::string_view text, std::string_view separator);
