/*
 * Sorts an unquoted token by matching the keyword texts first, then passing each unit to
 * accept_unit. accept_unit sets one NumberMarks flag per point, exponent letter or sign, and
 * rejects a second of any kind or any other character.
 */
#include "json/json_classify.h"

namespace json {

namespace {

struct NumberMarks {
  bool point = false;
  bool exponent = false;
  bool sign = false;
};

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// False when the unit makes the token no number.
bool accept_unit(char16_t c, size_t index, NumberMarks& marks) {
  if (c <= 32 || is_digit(c)) return true;
  if (index == 0) {
    // A leading point marks the token Real but a leading sign does not: "-12" is Integer, ".5" and
    // "1e5" are Real, "1.2.3" is Invalid.
    if (c == u'.') marks.point = true;
    return c == u'+' || c == u'-' || c == u'.';
  }
  bool* mark = nullptr;
  if (c == u'.') mark = &marks.point;
  if (c == u'e' || c == u'E') mark = &marks.exponent;
  if (c == u'+' || c == u'-') mark = &marks.sign;
  if (mark == nullptr || *mark) return false;
  *mark = true;
  return true;
}

}  // namespace

JsonTokenClass classify_token(std::u16string_view token, const JsonKeywordTexts& keywords) {
  if (token == keywords.null_text) return JsonTokenClass::Null;
  if (token == keywords.true_text || token == keywords.false_text) return JsonTokenClass::Boolean;
  if (token.empty()) return JsonTokenClass::Invalid;
  NumberMarks marks;
  for (size_t i = 0; i < token.size(); ++i) {
    if (!accept_unit(token[i], i, marks)) return JsonTokenClass::Invalid;
  }
  return marks.point || marks.exponent || marks.sign ? JsonTokenClass::Real : JsonTokenClass::Integer;
}

}  // namespace json
