#include "json/json_node.h"

#include <algorithm>
#include <new>

#include "json/json_array_store.h"
#include "json/json_member_table.h"
#include "json/json_node_blocks.h"
#include "json/json_text.h"

namespace json {

namespace {

// True when the caller's reference was the last. A count of 1 seen by the holder of
// that reference cannot change under it, so the atomic decrement is skipped then.
bool drop_reference(JsonNode* node) {
  if (node->ref_count.load(std::memory_order_acquire) == 1) return true;
  return node->ref_count.fetch_sub(1, std::memory_order_acq_rel) == 1;
}

bool is_container(const JsonNode* node) { return node->kind == JsonKind::Array || node->kind == JsonKind::Object; }

void free_node(JsonNode* node, JsonNodeBlocks* blocks);

// A leaf that was the last reference is freed at once. A container waits in `dying`,
// linked through `parent`, which a detached node no longer needs: freeing a tree
// therefore takes neither recursion nor memory.
void take_child(JsonNode* child, JsonNode*& dying, JsonNodeBlocks* blocks) {
  child->parent = nullptr;
  child->next_in_bucket = nullptr;
  child->hash = 0;
  if (!drop_reference(child)) {
    free_text(*child->allocator, child->key);  // it lives on outside any Object
    return;
  }
  if (!is_container(child)) {
    free_node(child, blocks);
    return;
  }
  child->parent = dying;
  dying = child;
}

// Drops the container's reference on every child, in order, and empties the container.
void take_children(JsonNode* node, JsonNode*& dying, JsonNodeBlocks* blocks) {
  if (node->kind == JsonKind::Array) {
    JsonArrayStore& store = *node->value.array;
    for (int32_t k = 0; k < store.count(); ++k) take_child(store.at(k), dying, blocks);
    store.empty();
  } else if (node->kind == JsonKind::Object) {
    JsonMemberTable& table = *node->value.members;
    for (int32_t k = 0; k < table.order().count(); ++k) take_child(table.order().at(k), dying, blocks);
    table.clear_slots();
  }
}

bool text_in_block(const JsonNode* node) {
  return node->block != JsonBlock::Plain && node->value.text == reinterpret_cast<const char16_t*>(node + 1);
}

void free_string(JsonNode* node) {
  if (!text_in_block(node)) free_text(*node->allocator, node->value.text);
  node->value.text = nullptr;
}

// Frees what the node owns besides its children (already taken) and its key, leaving
// its value dangling: for a node about to go, or to be reset.
void free_owned(JsonNode* node) {
  JsonAllocator& allocator = *node->allocator;
  if (node->kind == JsonKind::String && !text_in_block(node)) allocator.release(node->value.text);
  if (node->kind == JsonKind::Array) JsonArrayStore::destroy(node->value.array, allocator);
  if (node->kind == JsonKind::Object) JsonMemberTable::destroy(node->value.members, allocator);
  free_text(allocator, node->literal);
}

// Frees what the node owns besides its children and its key, and leaves it Null.
void free_content(JsonNode* node) {
  free_owned(node);
  node->value = JsonValue{};
  node->kind = JsonKind::Null;
}

// A node whose children are gone, and its block.
void free_node(JsonNode* node, JsonNodeBlocks* blocks) {
  free_owned(node);
  JsonAllocator& allocator = *node->allocator;
  free_text(allocator, node->key);
  if (blocks == nullptr || !blocks->keep(node)) allocator.release(node);
}

void free_all(JsonNode* dying, JsonNodeBlocks* blocks = nullptr) {
  while (dying != nullptr) {
    JsonNode* node = dying;
    dying = node->parent;
    take_children(node, dying, blocks);
    free_node(node, blocks);
  }
}

bool create_container(JsonNode* node, JsonKind kind) {
  if (kind == JsonKind::Array) {
    node->value.array = JsonArrayStore::create(*node->allocator);
    return node->value.array != nullptr;
  }
  node->value.members = JsonMemberTable::create(*node->allocator);
  return node->value.members != nullptr;
}

// A fresh node in a block of that layout (room for `text_units` after the node for
// SizedText), kept or allocated.
JsonNode* new_node(JsonAllocator& allocator, JsonBlock layout, size_t text_units, JsonNodeBlocks* blocks) {
  if (layout == JsonBlock::ShortText) text_units = short_text_units;
  void* block = blocks != nullptr ? blocks->take(layout) : nullptr;
  if (block == nullptr) block = allocator.allocate(sizeof(JsonNode) + text_units * sizeof(char16_t));
  if (block == nullptr) return nullptr;
  JsonNode* node = new (block) JsonNode{};
  node->ref_count.store(1, std::memory_order_relaxed);
  node->allocator = &allocator;
  node->block = layout;
  return node;
}

}  // namespace

JsonNode* create_node(JsonAllocator& allocator, JsonKind kind, JsonNodeBlocks* blocks) {
  JsonNode* node = new_node(allocator, JsonBlock::Plain, 0, blocks);
  if (node == nullptr) return nullptr;
  if (kind == JsonKind::Array || kind == JsonKind::Object) {
    if (!create_container(node, kind)) {
      release(node);
      return nullptr;
    }
  }
  node->kind = kind;
  return node;
}

void add_ref(JsonNode* node) { node->ref_count.fetch_add(1, std::memory_order_relaxed); }

void release(JsonNode* node) {
  if (!drop_reference(node)) return;
  node->parent = nullptr;
  free_all(node);
}

void clear_content(JsonNode* node) {
  JsonNode* dying = nullptr;
  take_children(node, dying, nullptr);
  free_content(node);
  free_all(dying);
}

void empty_node(JsonNode* node, JsonNodeBlocks* blocks) {
  JsonNode* dying = nullptr;
  take_children(node, dying, blocks);
  if (node->kind == JsonKind::String) free_string(node);
  if (!is_container(node)) node->value = JsonValue{};
  free_text(*node->allocator, node->literal);
  free_all(dying, blocks);
}

bool convert_to_container(JsonNode* node, JsonKind kind) {
  if (node->kind == kind) return true;
  clear_content(node);
  if (!create_container(node, kind)) return false;
  node->kind = kind;
  return true;
}

JsonNode* create_scalar_node(JsonAllocator& allocator, const JsonScalar& scalar, JsonNodeBlocks* blocks) {
  bool string = scalar.kind == JsonKind::String;
  JsonBlock layout = !string                                     ? JsonBlock::Plain
                     : scalar.text.size() < short_text_units ? JsonBlock::ShortText
                                                                 : JsonBlock::SizedText;
  JsonNode* node = new_node(allocator, layout, scalar.text.size() + 1, blocks);
  if (node == nullptr) return nullptr;
  node->kind = scalar.kind;
  node->value = scalar.value;
  node->literal = scalar.literal;
  if (string) {
    node->value.text = reinterpret_cast<char16_t*>(node + 1);
    *std::copy(scalar.text.begin(), scalar.text.end(), node->value.text) = u'\0';
  }
  return node;
}

bool set_scalar(JsonNode* node, const JsonScalar& scalar) {
  clear_content(node);
  if (scalar.kind == JsonKind::String) {
    node->value.text = copy_text(*node->allocator, scalar.text);
    if (node->value.text == nullptr) return false;
  } else {
    node->value = scalar.value;
  }
  node->kind = scalar.kind;
  node->literal = scalar.literal;
  return true;
}

void free_scalar(JsonAllocator& allocator, JsonScalar& scalar) { free_text(allocator, scalar.literal); }

bool set_member(JsonNode* object, std::u16string_view name, JsonNode* member) {
  JsonNode* replaced = nullptr;
  if (!object->value.members->set(name, member, *object->allocator, &replaced)) return false;
  member->parent = object;
  if (replaced != nullptr) {
    replaced->parent = nullptr;
    release(replaced);
  }
  return true;
}

JsonNode* child_at(const JsonNode* node, int32_t k) {
  const JsonArrayStore* store = nullptr;
  if (node->kind == JsonKind::Array) store = node->value.array;
  if (node->kind == JsonKind::Object) store = &node->value.members->order();
  if (store == nullptr || k < 0 || k >= store->count()) return nullptr;
  return store->at(k);
}

JsonNode* member_named(const JsonNode* node, std::u16string_view name) {
  if (node->kind != JsonKind::Object) return nullptr;
  return node->value.members->find(name);
}

}  // namespace json
