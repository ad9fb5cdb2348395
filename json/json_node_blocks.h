#pragma once
// Node blocks emptied out of a root, handed to the nodes that later runs of the same
// document make instead of going back to the allocator: a run over a code line then
// allocates no node when an earlier line had as many elements. Up to kept_per_layout
// blocks of each layout stay between runs. One run at a time.
#include <cstdint>

#include "json/json_allocator.h"
#include "json/json_node.h"

class JsonNodeBlocks {
 public:
  static constexpr int32_t kept_per_layout = 64;

  // Keeps the block of a node being freed; false for a SizedText block, which the
  // caller frees. The node's fields are dead from here on.
  bool keep(JsonNode* node) {
    if (node->block == JsonBlock::SizedText) return false;
    List& list = lists_[static_cast<int>(node->block)];
    node->parent = list.head;
    list.head = node;
    ++list.count;
    return true;
  }
  // A kept block of that layout, or nullptr.
  void* take(JsonBlock block) {
    if (block == JsonBlock::SizedText) return nullptr;
    List& list = lists_[static_cast<int>(block)];
    JsonNode* node = list.head;
    if (node == nullptr) return nullptr;
    list.head = node->parent;
    --list.count;
    return node;
  }
  // Frees the blocks beyond kept_per_layout of each layout.
  void trim(JsonAllocator& allocator) { free_beyond(kept_per_layout, allocator); }
  void free_all(JsonAllocator& allocator) { free_beyond(0, allocator); }

 private:
  struct List {
    JsonNode* head = nullptr;  // linked through `parent`
    int32_t count = 0;
  };
  void free_beyond(int32_t kept, JsonAllocator& allocator);

  List lists_[2];  // Plain, ShortText
};
