#pragma once
// Paths below a document's root: member names separated by '.', indexes in brackets,
// for example [0], a.b, a[2].c or [1][0]; a backslash makes the next '.', '[', ']'
// or '\' part of a name.
#include <cstdint>
#include <string>
#include <string_view>

struct JsonNode;

struct PathSegment {
  bool is_index = false;
  int32_t index = 0;           // -1 for empty brackets
  std::u16string_view name;    // valid until the next call of JsonPath::next
};

// Splits a path segment by segment, without allocating for short paths. Empty names
// are never produced; text before a ']' with no '[' before it is dropped; an unclosed
// '[' leaves its text as a name; bracket contents are read by json::str_to_int.
class JsonPath {
 public:
  explicit JsonPath(std::u16string_view path) : units_(path) {}
  // The next segment; false when the path has no more.
  bool next(PathSegment& segment);

 private:
  bool name_before(int32_t end, PathSegment& segment) const;

  std::u16string units_;  // backslashes that escape are removed as the scan passes
  int32_t read_ = 0;
  int32_t write_ = 0;     // the scan position j in the path as escapes leave it
  int32_t start_ = 0;     // d: start of the current segment
  int32_t bracket_ = 0;   // b: start of the text after the last '['
  bool bracket_seen_ = false;
  bool done_ = false;
};

namespace json {

// The node the path selects below `root` (root itself for a path without segments),
// or nullptr when a step leads nowhere.
const JsonNode* find_node(const JsonNode* root, std::u16string_view path);
// The same for a code page 936 path, converted with widen_text.
const JsonNode* find_node(const JsonNode* root, std::string_view path);

}  // namespace json
