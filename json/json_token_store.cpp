/*
 * Turns the scanner's tokens into document nodes. store_token makes a scalar from a token's span,
 * wraps it in a node, and hangs it in the current array, or in an object under the pending member
 * name. store_bare puts a text that is one value outside any container into the root itself.
 * String contents and names are resolved through the scratch buffer, which number narrowing
 * shares, so a view into it lasts only until the next token uses it.
 */
#include <algorithm>

#include "json/json_classify.h"
#include "json/json_number_read.h"
#include "json/json_parse_run.h"
#include "json/json_text.h"
#include "json/json_unescape.h"

// The token's units with unescape_in_place applied: in the scratch when they hold a
// backslash, else straight from the text.
std::u16string_view JsonParseRun::unescaped(const TokenSpan& token) {
  const char16_t* begin = text_ + token.start;
  auto length = static_cast<size_t>(token.length);
  if (!token.escaped) return std::u16string_view(begin, length);
  // The scratch must hold length + 1 units. The NUL ends the copy for unescape_in_place, which can
  // only shorten it.
  std::copy(begin, begin + length, scratch_);
  scratch_[length] = u'\0';
  int32_t unescaped = json::unescape_in_place(scratch_, token.length, options_.decode_u_escapes);
  return std::u16string_view(scratch_, static_cast<size_t>(unescaped));
}

JsonError JsonParseRun::store_token(JsonNode& container, const TokenSpan& token) {
  JsonScalar scalar;
  JsonError made = make_scalar(token, scalar);
  if (made != JsonError::Ok) return made;
  JsonNode* node = json::create_scalar_node(allocator_, scalar, &blocks_);
  if (node == nullptr) {
    // The node was not made, so the scalar is freed here rather than with a node.
    json::free_scalar(allocator_, scalar);
    return fail_at(token.start, JsonError::OutOfMemory);
  }
  bool attached = attach(container, node);
  // The name is cleared whether or not attaching worked, so a later value never reuses it.
  // pending_name has already read it inside attach.
  if (container.kind == JsonKind::Object) name_ = TokenSpan{-1, 0, false};
  if (attached) return JsonError::Ok;
  json::release(node);
  return fail_at(token.start, JsonError::OutOfMemory);
}

bool JsonParseRun::attach(JsonNode& container, JsonNode* node) {
  if (container.kind == JsonKind::Array) return json::append_element(&container, node);
  return json::set_member(&container, pending_name(), node);
}

std::u16string_view JsonParseRun::pending_name() { return unescaped(name_); }

JsonError JsonParseRun::make_scalar(const TokenSpan& token, JsonScalar& scalar) {
  if (token.length > 0 && json::is_quote(text_[token.start])) return make_string(token, scalar);
  return make_keyword_or_number(token, scalar);
}

JsonError JsonParseRun::make_string(const TokenSpan& token, JsonScalar& scalar) {
  if (token.length < 2) return JsonError::BadValue;
  // A token opened by one quote unit must close with that same unit, so a string that lacks its
  // closing quote is a bad value reported at the token's start. A token shorter than two units is
  // refused above without fail_at.
  if (text_[token.start + token.length - 1] != text_[token.start]) return fail_at(token.start, JsonError::BadValue);
  std::u16string_view units = unescaped(token);
  scalar.kind = JsonKind::String;
  scalar.text = units.substr(1, units.size() - 2);
  return JsonError::Ok;
}

// A number token holds only ASCII units, so it narrows unit by unit into the scratch,
// which no token is using yet: no allocation that could fail.
std::string_view JsonParseRun::narrowed_number(std::u16string_view token) {
  char* bytes = reinterpret_cast<char*>(scratch_);
  std::copy(token.begin(), token.end(), bytes);
  return std::string_view(bytes, token.size());
}

JsonError JsonParseRun::make_keyword_or_number(const TokenSpan& span, JsonScalar& scalar) {
  int32_t start = span.start;
  std::u16string_view token(text_ + start, static_cast<size_t>(span.length));
  // The keyword texts are fetched at the first keyword or number and kept for the rest of the run.
  if (keywords_ == nullptr) keywords_ = json::keyword_texts();
  if (keywords_ == nullptr) return fail_at(start, JsonError::OutOfMemory);
  std::u16string_view literal = token;
  switch (json::classify_token(token, *keywords_)) {
    case JsonTokenClass::Invalid: return fail_at(start, JsonError::BadValue);
    case JsonTokenClass::Null:
      scalar.kind = JsonKind::Null;
      // The stored literal is the keyword's own text, not the token as written. Numbers keep their
      // token.
      literal = keywords_->null_text;
      break;
    case JsonTokenClass::Boolean:
      scalar.kind = JsonKind::Boolean;
      scalar.value.boolean = token[0] == u't' ? 1 : 0;
      literal = scalar.value.boolean != 0 ? keywords_->true_text : keywords_->false_text;
      break;
    case JsonTokenClass::Real:
      scalar.kind = JsonKind::Real;
      scalar.value.real = json::read_real(narrowed_number(token));
      break;
    case JsonTokenClass::Integer:
      scalar.kind = JsonKind::Integer;
      scalar.value.integer = json::wtoi64(token);
      break;
  }
  scalar.literal = json::copy_text(allocator_, literal);
  if (scalar.literal == nullptr) return fail_at(start, JsonError::OutOfMemory);
  return JsonError::Ok;
}

// A value standing outside any container is the whole text whatever the position, so
// it is read the first time only; see bare_checked_.
JsonError JsonParseRun::scan_bare() {
  if (options_.ignore_bare_scalar || bare_held_) return JsonError::Ok;
  if (bare_checked_) {
    bare_pending_ = true;
    return JsonError::Ok;
  }
  JsonError stored = store_bare();
  // A failed store leaves bare_checked_ clear, so a later call reads the text again.
  bare_checked_ = stored == JsonError::Ok;
  return stored;
}

JsonError JsonParseRun::store_bare() {
  JsonScalar scalar;
  const char16_t* end = text_ + n_;
  // The whole text, units 0 to n_, is the one token. It counts as escaped when a backslash appears
  // anywhere in it.
  JsonError made = make_scalar(TokenSpan{0, n_, std::find(text_, end, u'\\') != end}, scalar);
  if (made != JsonError::Ok) return made;
  if (!json::set_scalar(&root_, scalar)) {
    json::free_scalar(allocator_, scalar);
    return fail_at(0, JsonError::OutOfMemory);
  }
  bare_held_ = true;
  bare_pending_ = false;
  return JsonError::Ok;
}
