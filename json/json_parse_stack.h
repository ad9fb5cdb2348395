#pragma once
// The containers a parse run has open, innermost on top. The tree holds the nodes; the
// stack's references are not counted.
#include <cstdint>

#include "json/json_allocator.h"

struct JsonNode;

enum class ParseState : int32_t { ExpectKey = 1, ExpectValue = 2, AfterContainer = 3 };

struct ParseEntry {
  JsonNode* node;
  ParseState state;
};

class JsonParseStack {
 public:
  static constexpr int32_t initial_capacity = 1024;

  // Room for the first 1024 entries, kept from an earlier run when there is one.
  bool prepare(JsonAllocator& allocator);
  // Room for one more push, doubling when full; false when out of memory.
  bool reserve_one(JsonAllocator& allocator);
  // Only after reserve_one.
  void push(JsonNode* node, ParseState state) { entries_[size_++] = ParseEntry{node, state}; }
  void pop() { --size_; }
  ParseEntry& top() { return entries_[size_ - 1]; }
  bool empty() const { return size_ == 0; }
  void clear() { size_ = 0; }
  int32_t capacity() const { return capacity_; }
  void free_entries(JsonAllocator& allocator);

 private:
  bool resize(int32_t capacity, JsonAllocator& allocator);

  ParseEntry* entries_ = nullptr;
  int32_t size_ = 0;
  int32_t capacity_ = 0;
};
