#include "json/json_parse_run.h"

// An element of the Array on top: leading white space skipped, quotes toggled, a
// backslash and what it escapes taken whole, up to a ',' or ']' outside quotes. White
// space inside an unquoted token is skipped but not counted, so the token loses as
// many units at its end (in [1 2] the token is "1 ").
JsonError JsonParseRun::scan_in_array() {
  ParseEntry& top = stack_.top();
  if (top.state == ParseState::AfterContainer) {
    top.state = ParseState::ExpectValue;
    if (text_[i_] == u',') return JsonError::Ok;
  }
  JsonNode& array = *top.node;
  char16_t quote = 0;
  int32_t i = i_;  // a local stays in a register, where the member would be stored every step
  TokenSpan token{i, 0, false};
  int32_t& start = token.start;
  int32_t& length = token.length;
  while (i < n_) {
    if (quote != 0) {
      int32_t end = quoted_run_end(i);
      length += end - i;
      i = end;
      if (i == n_) break;
    }
    char16_t ch = text_[i];
    if (quote == 0 && json::is_white(ch)) {
      ++i;
      if (length == 0) start = i;
      continue;
    }
    if (json::is_quote(ch)) {
      if (quote == 0) {
        quote = ch;
      } else if (quote == ch) {
        quote = 0;
      }
      ++i;
      ++length;
      continue;
    }
    if (ch == u'\\') {
      int32_t step = escape_step(i);
      if (i + step > n_) return fail_at(start, JsonError::BadValue);  // never past the end
      i += step;
      length += step;
      token.escaped = true;
      continue;
    }
    if (quote == 0 && (ch == u'{' || ch == u'[')) {
      if (length != 0) return fail_at(start, JsonError::BadValue);
      i_ = i;
      return open_container(ch == u'{' ? JsonKind::Object : JsonKind::Array);
    }
    if (quote == 0 && ch == u']') {
      i_ = i;
      close_top();
      if (length == 0) return JsonError::Ok;
      break;
    }
    if (quote == 0 && ch == u',') break;
    ++i;
    ++length;
  }
  i_ = i;
  if (quote != 0) return fail_at(start, JsonError::OpenQuote);
  if (length == 0) return JsonError::Ok;  // an empty element, as in [1,,2], is skipped
  return store_token(array, token);
}
