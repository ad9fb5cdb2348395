#pragma once
// Backslash escapes of a token or member name, resolved in place.
#include <cstdint>

namespace json {

// Resolves \\ \/ \" \b \t \r \f \n (CR LF unless it follows a CR or starts the text)
// and, with decode_u_escapes, \u and four hexadecimal digits (\u0000 is dropped). Any
// other escape stays as written. Returns the new length; freed units become NUL.
int32_t unescape_in_place(char16_t* text, int32_t length, bool decode_u_escapes);

}  // namespace json
