#pragma once
// The elements of an Array node (and the insertion order of an Object's members):
// node references in order, growing from 8 entries to 2 x capacity + 1.
#include <cstdint>

#include "json/json_allocator.h"

struct JsonNode;

class JsonArrayStore {
 public:
  static constexpr int32_t initial_capacity = 8;

  // A store on the allocator, or nullptr when out of memory.
  static JsonArrayStore* create(JsonAllocator& allocator);
  static void destroy(JsonArrayStore* store, JsonAllocator& allocator);

  // For a store held by value: allocates the first entries. False when out of memory.
  bool init(JsonAllocator& allocator);
  void free_entries(JsonAllocator& allocator);

  // False when the store had to grow and could not.
  bool append(JsonNode* node, JsonAllocator& allocator) {
    if (count_ == capacity_ && !grow(allocator)) return false;
    items_[count_++] = node;
    return true;
  }
  // Puts `node` where `old_node` was; nothing happens when old_node is not held.
  void replace(const JsonNode* old_node, JsonNode* node);
  // Every entry becomes none; the capacity stays.
  void empty();

  int32_t count() const { return count_; }
  int32_t capacity() const { return capacity_; }
  JsonNode* at(int32_t index) const { return items_[index]; }

 private:
  bool grow(JsonAllocator& allocator);

  int32_t count_ = 0;
  JsonNode** items_ = nullptr;
  int32_t capacity_ = 0;
};
