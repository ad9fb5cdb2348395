#include "json/json_parse_run.h"

// One member of the Object on top: a name (quoted or not), a colon, then a value
// token cut like an Array element, up to a ',' or '}' outside quotes.
struct MemberScan {
  ParseState* state;  // the Object's own entry: ExpectKey for the name, ExpectValue after ':'
  bool name_closed = false;
  char16_t quote = 0;
  TokenSpan value = {};
  bool ended = false;           // by ',' or '}' outside quotes
  bool closed_by_brace = false;
  JsonError result = JsonError::Ok;  // what the step returns when a rule stops it

  bool in_key() const { return *state == ParseState::ExpectKey; }
};

namespace {
// What a structural rule did with the unit.
enum : int { Handled, Ordinary, Stopped };
}  // namespace

JsonError JsonParseRun::scan_in_object() {
  ParseEntry& top = stack_.top();
  if (top.state == ParseState::AfterContainer) {
    top.state = ParseState::ExpectKey;
    if (text_[i_] == u',') return JsonError::Ok;
  }
  JsonNode& object = *top.node;
  MemberScan scan{&top.state};
  name_ = TokenSpan{i_, 0, false};
  while (i_ < n_ && !scan.ended) {
    if (member_step(scan)) return scan.result;
  }
  return finish_member(object, scan);
}

// Applies the first rule that fits the unit at i; true when the step ends with
// scan.result.
bool JsonParseRun::member_step(MemberScan& scan) {
  char16_t ch = text_[i_];
  if (scan.quote == 0 && json::is_white(ch)) {
    ++i_;
    if (scan.in_key() && name_.length == 0) name_.start = i_;
    if (!scan.in_key() && scan.value.length == 0) scan.value.start = i_;
    return false;
  }
  if (json::is_quote(ch) && (scan.quote == 0 || ch == scan.quote)) return member_quote_step(scan, ch);
  // The other quote inside quotes, and a colon within a value, are ordinary units.
  bool ordinary = json::is_quote(ch) || (ch == u':' && !scan.in_key());
  if (!ordinary) {
    int rule = member_structure_step(scan, ch);
    if (rule != Ordinary) return rule == Stopped;
  }
  ++i_;
  ++(scan.in_key() ? name_.length : scan.value.length);
  return false;
}

// A quote that opens (outside quotes) or closes (the same quote).
bool JsonParseRun::member_quote_step(MemberScan& scan, char16_t ch) {
  ++i_;
  bool opening = scan.quote == 0;
  scan.quote = opening ? ch : 0;
  if (!scan.in_key()) {
    ++scan.value.length;
    return false;
  }
  if (!opening) {
    scan.name_closed = true;
    return false;
  }
  if (name_.length != 0) {
    scan.result = JsonError::BadMember;  // a quote after an unquoted name has begun
    return true;
  }
  name_.start = i_;
  return false;
}

int JsonParseRun::member_structure_step(MemberScan& scan, char16_t ch) {
  bool outside = scan.quote == 0;
  if (ch == u'\\') {
    int32_t step = escape_step(i_);
    if (i_ + step > n_) {
      scan.result = fail_at(scan.in_key() ? name_.start : scan.value.start, JsonError::BadValue);
      return Stopped;
    }
    i_ += step;
    TokenSpan& span = scan.in_key() ? name_ : scan.value;
    span.length += step;
    span.escaped = true;
    return Handled;
  }
  if (outside && ch == u':') {
    if (name_.length == 0) {
      scan.result = JsonError::BadMember;
      return Stopped;
    }
    scan.value = TokenSpan{++i_, 0, false};
    *scan.state = ParseState::ExpectValue;
    return Handled;
  }
  if (outside && (ch == u'{' || ch == u'[')) {
    if (scan.value.length != 0) {
      scan.result = fail_at(scan.value.start, JsonError::BadValue);
    } else {
      scan.result = open_container(ch == u'{' ? JsonKind::Object : JsonKind::Array);
    }
    return Stopped;
  }
  if (outside && ch == u'}') {
    close_top();
    scan.closed_by_brace = scan.ended = true;
    return name_.length == 0 ? Stopped : Handled;
  }
  if (outside && ch == u',') {
    scan.ended = true;
    return Handled;
  }
  if (scan.in_key() && scan.name_closed) {
    scan.result = JsonError::BadMember;  // text between a closed name and its colon
    return Stopped;
  }
  return Ordinary;
}

JsonError JsonParseRun::finish_member(JsonNode& object, const MemberScan& scan) {
  if (name_.length != 0 && scan.value.length == 0) return fail_at(scan.value.start, JsonError::BadValue);
  if (scan.quote != 0) return fail_at(name_.length != 0 ? name_.start : scan.value.start, JsonError::OpenQuote);
  if (!scan.closed_by_brace) *scan.state = ParseState::ExpectKey;
  return store_token(object, scan.value);
}
