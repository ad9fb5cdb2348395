/*
 * Owns one counted reference on the root and routes parsing. parse makes its fresh Object root
 * before clearing the old one, so an allocation failure leaves the document as it was, while
 * parse_into keeps the root it has. Both go through parse_root, which widens the text into the
 * workspace's buffer, parses it with the options and copies out the stop position. A copy shares
 * the root by one more reference; destruction releases the root and then the workspace.
 */
#include "json/json_document.h"

#include "json/json_node.h"
#include "json/json_parser.h"
#include "json/json_text.h"

JsonDocument::JsonDocument() : allocator_(&default_json_allocator()) {}

JsonDocument::JsonDocument(JsonAllocator& allocator) : allocator_(&allocator) {}

JsonDocument::~JsonDocument() {
  clear();
  // The workspace goes after the root, freed through this document's allocator.
  workspace_.free_all(*allocator_);
}

JsonDocument::JsonDocument(const JsonDocument& other) : root_(other.root_), allocator_(other.allocator_) {
  if (root_ != nullptr) json::add_ref(root_);
}

bool JsonDocument::parse(std::optional<std::string_view> text, bool decode_u_escapes, bool ignore_bare_scalar,
                         JsonError* error_code, int32_t* error_pos) {
  JsonNode* fresh = json::create_node(*allocator_, JsonKind::Object);
  if (fresh == nullptr) {
    if (error_code != nullptr) *error_code = JsonError::OutOfMemory;
    return false;
  }
  clear();
  root_ = fresh;
  if (!text) return true;
  JsonError result = parse_root(*text, decode_u_escapes, ignore_bare_scalar, error_pos);
  if (error_code != nullptr) *error_code = result;
  return result == JsonError::Ok;
}

bool JsonDocument::parse_into(std::string_view text, bool decode_u_escapes, bool ignore_bare_scalar,
                              JsonError* error_code, int32_t* error_pos) {
  // If creation fails, root_ stays null and the else branch reports NothingToParse at position 0.
  if (root_ == nullptr) root_ = json::create_node(*allocator_, JsonKind::Object);
  JsonError result = JsonError::NothingToParse;  // still no root
  if (root_ != nullptr) {
    result = parse_root(text, decode_u_escapes, ignore_bare_scalar, error_pos);
  } else if (error_pos != nullptr) {
    *error_pos = 0;
  }
  if (error_code != nullptr) *error_code = result;
  return result == JsonError::Ok;
}

JsonError JsonDocument::parse_root(std::string_view text, bool decode_u_escapes, bool ignore_bare_scalar,
                                   int32_t* error_pos) {
  // Starts at 0, so error_pos reads 0 unless parse_text writes another position.
  int32_t position = 0;
  JsonParseOptions options{decode_u_escapes, ignore_bare_scalar};
  std::u16string_view wide = json::widen_text(text, workspace_.wide_text());
  JsonError result = json::parse_text(*root_, wide, options, workspace_, &position);
  if (error_pos != nullptr) *error_pos = position;
  return result;
}

void JsonDocument::clear() {
  if (root_ == nullptr) return;
  json::release(root_);
  root_ = nullptr;
}
