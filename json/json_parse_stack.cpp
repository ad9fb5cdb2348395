/*
 * Keeps the parse stack's entries in one allocator array. The array doubles and is copied on each
 * growth, and is reused across runs until freed.
 */
#include "json/json_parse_stack.h"

#include <algorithm>
#include <limits>

bool JsonParseStack::prepare(JsonAllocator& allocator) {
  size_ = 0;
  return entries_ != nullptr || resize(initial_capacity, allocator);
}

bool JsonParseStack::reserve_one(JsonAllocator& allocator) {
  if (size_ < capacity_) return true;
  // Doubling past this would overflow int32_t.
  if (capacity_ > std::numeric_limits<int32_t>::max() / 2) return false;
  return resize(2 * capacity_, allocator);
}

bool JsonParseStack::resize(int32_t capacity, JsonAllocator& allocator) {
  auto* entries = json::allocate_array<ParseEntry>(allocator, static_cast<size_t>(capacity));
  if (entries == nullptr) return false;
  // On the first resize entries_ is null and size_ is 0, so nothing is copied.
  std::copy(entries_, entries_ + size_, entries);
  allocator.release(entries_);
  entries_ = entries;
  capacity_ = capacity;
  return true;
}

void JsonParseStack::free_entries(JsonAllocator& allocator) {
  allocator.release(entries_);
  entries_ = nullptr;
  size_ = capacity_ = 0;
}
