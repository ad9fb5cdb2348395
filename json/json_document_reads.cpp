/*
 * Reads by path: each lookup finds the node from the root with find_node and then branches on its
 * kind. A missing node or an unhandled kind gives empty text or 0.
 */
#include "json/json_document.h"
#include "json/json_node.h"
#include "json/json_number_read.h"
#include "json/json_path.h"
#include "json/json_text.h"

std::string JsonDocument::get_text(std::string_view path) const {
  const JsonNode* node = json::find_node(root_, path);
  if (node == nullptr) return {};
  switch (node->kind) {
    case JsonKind::String: return json::narrow_text(node->value.text);
    case JsonKind::Real:
    case JsonKind::Integer:
    // Numbers and booleans give back the literal as written, not a reformatted value.
    case JsonKind::Boolean: return json::narrow_text(node->literal);
    default: return {};
  }
}

int32_t JsonDocument::get_int(std::string_view path) const {
  const JsonNode* node = json::find_node(root_, path);
  if (node == nullptr) return 0;
  switch (node->kind) {
    case JsonKind::Real: return json::real_to_int32(node->value.real);
    // Wraps through uint32_t, keeping the low 32 bits of a wider integer.
    case JsonKind::Integer: return static_cast<int32_t>(static_cast<uint32_t>(node->value.integer));
    case JsonKind::Boolean: return node->value.boolean != 0 ? 1 : 0;
    case JsonKind::String: return json::str_to_int(json::text_view(node->value.text));
    default: return 0;
  }
}
