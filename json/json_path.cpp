/*
 * Splits a path in place and walks a document along it. JsonPath::next compacts escapes into
 * units_ as it reads, so read_ runs ahead of write_, and each segment it gives is a view of the
 * compacted units. find_node then steps from node to node, to a child by index or a member by
 * name, until the path ends or a step finds nothing.
 */
#include "json/json_path.h"

#include <new>

#include "json/json_node.h"
#include "json/json_number_read.h"
#include "json/json_text.h"

namespace {

bool is_escapable(char16_t c) { return c == u'.' || c == u'[' || c == u'\\' || c == u']'; }

// "[k]" with up to nine digits: the one index segment the splitter would give.
bool is_plain_index(std::string_view path) {
  // Eleven units is '[' plus nine digits plus ']'. Nine digits stay below 2^31, so the sum built
  // in find_node cannot overflow int32_t.
  if (path.size() < 3 || path.size() > 11 || path.front() != '[' || path.back() != ']') return false;
  for (size_t k = 1; k + 1 < path.size(); ++k) {
    if (path[k] < '0' || path[k] > '9') return false;
  }
  return true;
}

}  // namespace

bool JsonPath::name_before(int32_t end, PathSegment& segment) const {
  if (end <= start_) return false;
  segment = PathSegment{false, 0, std::u16string_view(units_.data() + start_, static_cast<size_t>(end - start_))};
  return true;
}

// Example "a[2].c": '[' gives the name "a" and ']' gives index 2. The '.' right after ']' finds an
// empty name and goes on, and the end gives "c".
bool JsonPath::next(PathSegment& segment) {
  const auto size = static_cast<int32_t>(units_.size());
  while (!done_) {
    int32_t j = write_;
    if (read_ == size) {
      done_ = true;
      return name_before(j, segment);
    }
    char16_t ch = units_[read_];
    if (ch == u'\\' && read_ + 1 < size && is_escapable(units_[read_ + 1])) {
      units_[write_++] = units_[read_ + 1];
      read_ += 2;
      continue;
    }
    units_[write_++] = ch;
    ++read_;
    if (ch == u'.') {
      bool found = name_before(j, segment);
      // start_ moves past the separator only after name_before has read the old start.
      start_ = j + 1;
      if (found) return true;
    } else if (ch == u'[') {
      bool found = name_before(j, segment);
      bracket_ = j + 1;
      bracket_seen_ = true;
      start_ = bracket_;
      if (found) return true;
    } else if (ch == u']') {
      start_ = j + 1;
      if (bracket_seen_) {
        std::u16string_view inside(units_.data() + bracket_, static_cast<size_t>(j - bracket_));
        segment = PathSegment{true, inside.empty() ? -1 : json::str_to_int(inside), {}};
        return true;
      }
    }
  }
  return false;
}

namespace json {

// A path that cannot be copied for splitting leads nowhere: reads never fail.
const JsonNode* find_node(const JsonNode* root, std::u16string_view path) {
  try {
    JsonPath split(path);
    PathSegment segment;
    const JsonNode* node = root;
    while (node != nullptr && split.next(segment)) {
      node = segment.is_index ? child_at(node, segment.index) : member_named(node, segment.name);
    }
    return node;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// The interpreter reads "[0]", "[1]" and "[2]" after every line: those go straight to
// the element, without converting and splitting the path.
const JsonNode* find_node(const JsonNode* root, std::string_view path) {
  if (root != nullptr && is_plain_index(path)) {
    int32_t index = 0;
    for (size_t k = 1; k + 1 < path.size(); ++k) index = index * 10 + (path[k] - '0');
    return child_at(root, index);
  }
  std::u16string wide;
  return find_node(root, widen_text(path, wide));
}

}  // namespace json
