#pragma once
// An edit box's text on one INI line and back: "\r\n" <-> "><br><", then a double
// quotation mark <-> "#引号" (which the profile functions would strip at the ends).
#include <string>
#include <string_view>

std::string escape_edit_text(std::string_view text);
std::string unescape_edit_text(std::string_view text);
