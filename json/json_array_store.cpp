/*
 * Allocation and upkeep of an ordered node list: create places a store in an allocator block and
 * init gives it its first entries, while destroy frees the entries and then the block. grow copies
 * the entries into a larger array before releasing the old one.
 */
#include "json/json_array_store.h"

#include <algorithm>
#include <limits>
#include <new>

JsonArrayStore* JsonArrayStore::create(JsonAllocator& allocator) {
  void* block = allocator.allocate(sizeof(JsonArrayStore));
  if (block == nullptr) return nullptr;
  auto* store = new (block) JsonArrayStore();
  if (store->init(allocator)) return store;
  allocator.release(block);
  return nullptr;
}

void JsonArrayStore::destroy(JsonArrayStore* store, JsonAllocator& allocator) {
  if (store == nullptr) return;
  store->free_entries(allocator);
  allocator.release(store);
}

bool JsonArrayStore::init(JsonAllocator& allocator) {
  items_ = json::allocate_array<JsonNode*>(allocator, initial_capacity);
  if (items_ == nullptr) return false;
  capacity_ = initial_capacity;
  count_ = 0;
  return true;
}

void JsonArrayStore::free_entries(JsonAllocator& allocator) {
  allocator.release(items_);
  items_ = nullptr;
  count_ = capacity_ = 0;
}

bool JsonArrayStore::grow(JsonAllocator& allocator) {
  // Refuses any growth whose 2 x capacity + 1 would pass the int32 maximum.
  if (capacity_ > (std::numeric_limits<int32_t>::max() - 1) / 2) return false;
  // From 8, the capacity goes 17, 35, 71.
  int32_t capacity = 2 * capacity_ + 1;
  JsonNode** items = json::allocate_array<JsonNode*>(allocator, static_cast<size_t>(capacity));
  if (items == nullptr) return false;
  std::copy(items_, items_ + count_, items);
  allocator.release(items_);
  items_ = items;
  capacity_ = capacity;
  return true;
}

void JsonArrayStore::replace(const JsonNode* old_node, JsonNode* node) {
  JsonNode** end = items_ + count_;
  // Only the first entry holding old_node is replaced.
  JsonNode** place = std::find(items_, end, old_node);
  if (place != end) *place = node;
}

void JsonArrayStore::empty() {
  std::fill(items_, items_ + count_, nullptr);
  count_ = 0;
}
