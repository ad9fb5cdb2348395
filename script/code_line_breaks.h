#pragma once
// A code line as typed in the code-line dialog, made one line: a line break inside a
// quoted text becomes its escape "\n" (which types Enter, as the raw one did), and
// one outside becomes a space, which JSON reads as the white space it was. CR LF, a
// lone CR and a lone LF are each one line break. A raw line break would be a line end
// in a scheme file, splitting the row in two.
#include <string>
#include <string_view>

std::string without_line_breaks(std::string_view code_line);
