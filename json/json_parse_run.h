#pragma once
// The state of one parse run and its steps, split by concept over json_parser.cpp (the
// main loop and opening containers), json_array_scan.cpp, json_object_scan.cpp and
// json_token_store.cpp.
#include <cstdint>
#include <memory>
#include <string_view>

#include "json/json_document.h"
#include "json/json_keywords.h"
#include "json/json_node.h"
#include "json/json_parser.h"

namespace json {
inline bool is_white(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }
inline bool is_quote(char16_t c) { return c == u'"' || c == u'\''; }
}  // namespace json

struct MemberScan;

// Where a token or member name lies in the text, and whether the scan passed a
// backslash in it, so that only those are copied and unescaped.
struct TokenSpan {
  int32_t start = 0;
  int32_t length = 0;
  bool escaped = false;
};

class JsonParseRun {
 public:
  JsonParseRun(JsonNode& root, std::u16string_view text, const JsonParseOptions& options,
               JsonParseWorkspace& workspace);
  // The whole run over a non-empty text, after the workspace is prepared.
  JsonError run(int32_t* error_pos);

 private:
  JsonError step();
  JsonError open_container(JsonKind kind);
  JsonError open_outermost(JsonKind kind);
  JsonError scan_token();
  JsonError scan_in_array();
  JsonError scan_in_object();
  bool member_step(MemberScan& scan);
  bool member_quote_step(MemberScan& scan, char16_t ch);
  int member_structure_step(MemberScan& scan, char16_t ch);
  JsonError finish_member(JsonNode& object, const MemberScan& scan);
  JsonError scan_bare();
  JsonError store_bare();
  JsonError store_token(JsonNode& container, const TokenSpan& token);
  JsonError make_scalar(const TokenSpan& token, JsonScalar& scalar);
  JsonError make_string(const TokenSpan& token, JsonScalar& scalar);
  JsonError make_keyword_or_number(const TokenSpan& token, JsonScalar& scalar);
  bool attach(JsonNode& container, JsonNode* node);
  std::u16string_view pending_name();
  void close_top();

  JsonError fail_at(int32_t position, JsonError error) {
    i_ = position;
    return error;
  }
  // How far a backslash at i reaches: \u and four units, or one unit.
  int32_t escape_step(int32_t i) const { return text_[i + 1] == u'u' ? 6 : 2; }
  // Inside quotes only quotes and backslashes mean anything: the first of them at or
  // after i, or the NUL after the text. Most units lie above the backslash, so that
  // test comes first.
  int32_t quoted_run_end(int32_t i) const {
    const char16_t* p = text_ + i;
    for (;; ++p) {
      char16_t c = *p;
      if (c > u'\\') continue;
      if (json::is_quote(c) || c == u'\\' || c == u'\0') break;
    }
    return static_cast<int32_t>(p - text_);
  }
  std::u16string_view unescaped(const TokenSpan& token);
  std::string_view narrowed_number(std::u16string_view token);

  JsonNode& root_;
  const char16_t* text_;  // no NUL before text_[n_], which is one
  int32_t n_;
  int32_t i_ = 0;
  JsonParseOptions options_;
  JsonParseStack& stack_;
  JsonNodeBlocks& blocks_;
  char16_t* scratch_;
  JsonAllocator& allocator_;
  TokenSpan name_{-1, 0, false};  // pending member name, none while its start is -1
  std::shared_ptr<const JsonKeywordTexts> keywords_;  // taken on the first unquoted token
  // A standalone value is the whole text, the same at every position, so it is read
  // once: checked (it was valid), held (the root holds it), pending (the root should
  // hold it again but holds a container; done when the run ends).
  bool bare_checked_ = false;
  bool bare_held_ = false;
  bool bare_pending_ = false;
};

