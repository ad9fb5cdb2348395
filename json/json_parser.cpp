/*
 * Drives one parse run. parse_text checks the text, prepares the workspace, runs a JsonParseRun
 * and then finishes the workspace on every path that reaches the workspace. The run first empties
 * the root into the node blocks. It then steps through the text, opening containers on braces and
 * brackets and passing other units to the array, object or standalone scan chosen by the top of
 * the stack.
 */
#include "json/json_parser.h"

#include <limits>

#include "json/json_parse_run.h"

namespace json {

JsonError parse_text(JsonNode& root, std::u16string_view text, const JsonParseOptions& options,
                     JsonParseWorkspace& workspace, int32_t* error_pos) {
  *error_pos = 0;
  if (text.empty()) return JsonError::NothingToParse;
  // Keeps n + 2 within int32_t for the scratch sized in workspace.prepare.
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() - 2)) return JsonError::OutOfMemory;
  if (!workspace.prepare(static_cast<int32_t>(text.size()), *root.allocator)) {
    workspace.finish(*root.allocator);
    return JsonError::OutOfMemory;  // before the scan: the root keeps its content
  }
  JsonError result = JsonParseRun(root, text, options, workspace).run(error_pos);
  workspace.finish(*root.allocator);
  return result;
}

}  // namespace json

JsonParseRun::JsonParseRun(JsonNode& root, std::u16string_view text, const JsonParseOptions& options,
                           JsonParseWorkspace& workspace)
    : root_(root),
      text_(text.data()),
      n_(static_cast<int32_t>(text.size())),
      options_(options),
      stack_(workspace.stack()),
      blocks_(workspace.blocks()),
      scratch_(workspace.scratch()),
      allocator_(*root.allocator) {}

JsonError JsonParseRun::run(int32_t* error_pos) {
  json::empty_node(&root_, &blocks_);
  JsonError result = JsonError::Ok;
  // The loop also visits the NUL at text_[n_], which step skips.
  for (i_ = 0; i_ <= n_; ++i_) {
    result = step();
    if (result != JsonError::Ok) break;
  }
  // A standalone value that the root must hold again is stored once the text has ended.
  if (bare_pending_) {
    JsonError stored = store_bare();
    // An earlier error wins over the result of storing the standalone value.
    if (result == JsonError::Ok) result = stored;
  }
  if (result == JsonError::Ok && !stack_.empty()) result = JsonError::Unclosed;
  stack_.clear();
  // After an error the root is emptied without the blocks, so its children go back to the
  // allocator. error_pos takes i_, which fail_at may have moved back to the start of a token.
  if (result != JsonError::Ok) {
    json::empty_node(&root_);
    *error_pos = i_;
  }
  return result;
}

JsonError JsonParseRun::step() {
  char16_t ch = text_[i_];
  if (ch == u'\0' || json::is_white(ch)) return JsonError::Ok;
  if (ch == u'{') return open_container(JsonKind::Object);
  if (ch == u'[') return open_container(JsonKind::Array);
  return scan_token();
}

JsonError JsonParseRun::scan_token() {
  if (stack_.empty()) return scan_bare();
  return stack_.top().node->kind == JsonKind::Array ? scan_in_array() : scan_in_object();
}

JsonError JsonParseRun::open_container(JsonKind kind) {
  if (stack_.empty()) return open_outermost(kind);
  ParseEntry& top = stack_.top();
  // Inside a container, a nested one may open only where a value is expected, and inside an Object
  // only after a non-empty member name.
  if (top.state != ParseState::ExpectValue) return JsonError::BadMember;
  JsonNode& container = *top.node;
  if (container.kind == JsonKind::Object && (name_.start < 0 || name_.length == 0)) return JsonError::BadMember;
  // Room is reserved first, so the push below cannot fail once the node is attached; a node that
  // cannot be attached is released.
  if (!stack_.reserve_one(allocator_)) return JsonError::OutOfMemory;
  JsonNode* node = json::create_node(allocator_, kind, &blocks_);
  if (node == nullptr) return JsonError::OutOfMemory;
  if (!attach(container, node)) {
    json::release(node);
    return JsonError::OutOfMemory;
  }
  stack_.push(node, kind == JsonKind::Object ? ParseState::ExpectKey : ParseState::ExpectValue);
  return JsonError::Ok;
}

// A second outermost container of the root's kind goes on filling it; one of the
// other kind (or after a standalone value) starts it afresh.
JsonError JsonParseRun::open_outermost(JsonKind kind) {
  if (!stack_.reserve_one(allocator_)) return JsonError::OutOfMemory;
  // A standalone value held for the root is dropped. convert_to_container then leaves a root of
  // the same kind as it is, so that container goes on filling.
  if (bare_pending_) json::clear_content(&root_);
  bare_pending_ = bare_held_ = false;
  if (!json::convert_to_container(&root_, kind)) return JsonError::OutOfMemory;
  stack_.push(&root_, kind == JsonKind::Object ? ParseState::ExpectKey : ParseState::ExpectValue);
  return JsonError::Ok;
}

void JsonParseRun::close_top() {
  stack_.pop();
  // Marks the parent so that its next scan knows a container has just closed and can take a
  // following ',' as the separator.
  if (!stack_.empty()) stack_.top().state = ParseState::AfterContainer;
}
