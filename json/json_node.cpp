#include "json/json_node.h"

#include <new>

#include "json/json_array_store.h"
#include "json/json_member_table.h"
#include "json/json_text.h"

namespace json {

namespace {

// Nodes waiting to be freed are linked through `parent`, which a detached node no
// longer needs; freeing a tree therefore takes neither recursion nor memory.
void take_child(JsonNode* child, JsonNode*& dying) {
  child->parent = nullptr;
  child->next_in_bucket = nullptr;
  child->hash = 0;
  if (child->ref_count.fetch_sub(1, std::memory_order_acq_rel) != 1) {
    free_text(*child->allocator, child->key);  // it lives on outside any Object
    return;
  }
  child->parent = dying;
  dying = child;
}

// Drops the container's reference on every child, in order, and empties the container.
void take_children(JsonNode* node, JsonNode*& dying) {
  if (node->kind == JsonKind::Array) {
    JsonArrayStore& store = *node->value.array;
    for (int32_t k = 0; k < store.count(); ++k) take_child(store.at(k), dying);
    store.empty();
  } else if (node->kind == JsonKind::Object) {
    JsonMemberTable& table = *node->value.members;
    for (int32_t k = 0; k < table.order().count(); ++k) take_child(table.order().at(k), dying);
    table.clear_slots();
  }
}

// Frees what the node owns besides its children (already taken), and leaves it Null.
void free_content(JsonNode* node) {
  JsonAllocator& allocator = *node->allocator;
  if (node->kind == JsonKind::String) free_text(allocator, node->value.text);
  if (node->kind == JsonKind::Array) JsonArrayStore::destroy(node->value.array, allocator);
  if (node->kind == JsonKind::Object) JsonMemberTable::destroy(node->value.members, allocator);
  free_text(allocator, node->literal);
  node->value = JsonValue{};
  node->kind = JsonKind::Null;
}

void free_all(JsonNode* dying) {
  while (dying != nullptr) {
    JsonNode* node = dying;
    dying = node->parent;
    take_children(node, dying);
    free_content(node);
    free_text(*node->allocator, node->key);
    JsonAllocator& allocator = *node->allocator;
    node->~JsonNode();
    allocator.release(node);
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

}  // namespace

JsonNode* create_node(JsonAllocator& allocator, JsonKind kind) {
  void* block = allocator.allocate(sizeof(JsonNode));
  if (block == nullptr) return nullptr;
  JsonNode* node = new (block) JsonNode{};
  node->ref_count.store(1, std::memory_order_relaxed);
  node->allocator = &allocator;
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
  if (node->ref_count.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  node->parent = nullptr;
  free_all(node);
}

void clear_content(JsonNode* node) {
  JsonNode* dying = nullptr;
  take_children(node, dying);
  free_content(node);
  free_all(dying);
}

void empty_node(JsonNode* node) {
  JsonNode* dying = nullptr;
  take_children(node, dying);
  if (node->kind == JsonKind::String) free_text(*node->allocator, node->value.text);
  if (node->kind != JsonKind::Array && node->kind != JsonKind::Object) node->value = JsonValue{};
  free_text(*node->allocator, node->literal);
  free_all(dying);
}

bool convert_to_container(JsonNode* node, JsonKind kind) {
  if (node->kind == kind) return true;
  clear_content(node);
  if (!create_container(node, kind)) return false;
  node->kind = kind;
  return true;
}

void set_scalar(JsonNode* node, const JsonScalar& scalar) {
  clear_content(node);
  node->kind = scalar.kind;
  node->value = scalar.value;
  node->literal = scalar.literal;
}

void free_scalar(JsonAllocator& allocator, JsonScalar& scalar) {
  if (scalar.kind == JsonKind::String) free_text(allocator, scalar.value.text);
  free_text(allocator, scalar.literal);
}

bool append_element(JsonNode* array, JsonNode* element) {
  if (!array->value.array->append(element, *array->allocator)) return false;
  element->parent = array;
  return true;
}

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
