#pragma once
// The value tree below a document: reference-counted nodes of seven kinds, Arrays and
// Objects holding their children in a JsonArrayStore or a JsonMemberTable.
#include <atomic>
#include <cstdint>
#include <string_view>

#include "json/json_allocator.h"
#include "json/json_array_store.h"

enum class JsonKind : int32_t { Raw = -1, Null = 0, Real = 1, Integer = 2, Boolean = 3, String = 4, Array = 5, Object = 6 };

class JsonMemberTable;

class JsonNodeBlocks;

// How a node's block is laid out: the node alone; the node and room for a String text
// of up to short_text_units - 1 units; the node and a text of its exact size.
enum class JsonBlock : unsigned char { Plain = 0, ShortText = 1, SizedText = 2 };
inline constexpr size_t short_text_units = 32;

union JsonValue {
  int64_t integer;
  double real;
  int32_t boolean;
  char16_t* text;
  JsonArrayStore* array;
  JsonMemberTable* members;
};

struct JsonNode {
  std::atomic<int32_t> ref_count;
  uint32_t hash;                // member_hash of key while the node is an Object member
  char16_t* key;                // owned member name, or none
  JsonValue value;
  JsonNode* next_in_bucket;     // hash chain of the parent's member table, not owning
  JsonKind kind;
  JsonBlock block;              // a String's text may live in the node's own block
  JsonNode* parent;             // the Array or Object holding the node, not owning
  char16_t* literal;            // owned text of a Null, Boolean or number as written
  JsonAllocator* allocator;     // where the node and everything it owns came from
};

// The content of a value before it goes into a node. The literal comes from the
// allocator of the node that will take it; a String's text is only viewed here and is
// copied by the node.
struct JsonScalar {
  JsonKind kind = JsonKind::Null;
  JsonValue value{};
  char16_t* literal = nullptr;
  std::u16string_view text;
};

namespace json {

// A node with ref_count 1; Array and Object nodes get an empty container. nullptr
// when out of memory. `blocks`, when given, is asked for a block first.
JsonNode* create_node(JsonAllocator& allocator, JsonKind kind, JsonNodeBlocks* blocks = nullptr);

void add_ref(JsonNode* node);
// Drops one reference; at 0 the node and every child nobody else holds are freed,
// without recursion, so a tree of any depth is freed on a small stack. A container
// always detaches a child before dropping its reference, so a dying node has no parent.
void release(JsonNode* node);

// Frees the content (children included) and leaves a Null node.
void clear_content(JsonNode* node);
// Frees children, text and literal but keeps the kind and the (emptied) container.
// The children's blocks go to `blocks` when given.
void empty_node(JsonNode* node, JsonNodeBlocks* blocks = nullptr);
// Makes the node an Array or Object with an empty container, unless it already is
// one of that kind (then it is left untouched). False when out of memory.
bool convert_to_container(JsonNode* node, JsonKind kind);
// A node holding the scalar (a String with its text in the node's block), taking the
// literal; nullptr when out of memory, the literal then still the caller's.
JsonNode* create_scalar_node(JsonAllocator& allocator, const JsonScalar& scalar, JsonNodeBlocks* blocks = nullptr);
// clear_content, then the node takes the scalar's kind, value and literal. False when
// a String's text cannot be copied (the node is then Null, the literal the caller's).
bool set_scalar(JsonNode* node, const JsonScalar& scalar);
// Frees the literal of a scalar that never went into a node.
void free_scalar(JsonAllocator& allocator, JsonScalar& scalar);

// Hands the element's reference to the Array. False when out of memory; the element
// is then still the caller's.
inline bool append_element(JsonNode* array, JsonNode* element) {
  if (!array->value.array->append(element, *array->allocator)) return false;
  element->parent = array;
  return true;
}
// Sets the Object's member `name` to `member`, taking its reference; a member of that
// name is replaced in place and released. False when out of memory (member untouched).
bool set_member(JsonNode* object, std::u16string_view name, JsonNode* member);

// Element k of an Array, or member k in insertion order of an Object; else nullptr.
JsonNode* child_at(const JsonNode* node, int32_t k);
// The Object's member of that name, or nullptr.
JsonNode* member_named(const JsonNode* node, std::u16string_view name);

}  // namespace json
