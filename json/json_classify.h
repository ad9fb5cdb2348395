#pragma once
// What an unquoted token is: a keyword, a number, or nothing the reader accepts.
#include <string_view>

#include "json/json_keywords.h"

enum class JsonTokenClass { Invalid, Null, Boolean, Real, Integer };

namespace json {

// "null" is Null and "true" / "false" Boolean, exactly. Otherwise a number: units of
// 32 or less are skipped anywhere; a sign, a digit or a point at index 0; then digits,
// at most one point, one exponent letter and one sign. A point, an exponent or a sign
// after index 0 makes it Real, else Integer. Anything else is Invalid.
JsonTokenClass classify_token(std::u16string_view token, const JsonKeywordTexts& keywords);

}  // namespace json
