#include "json/json_node_blocks.h"

#include "json/json_node.h"

bool JsonNodeBlocks::keep(JsonNode* node, const JsonAllocator& allocator) {
  if (node->allocator != &allocator) return false;
  JsonNode** list = nullptr;
  if (node->block == JsonBlock::Plain) list = &plain_;
  if (node->block == JsonBlock::ShortText) list = &short_text_;
  if (list == nullptr) return false;
  node->parent = *list;
  *list = node;
  return true;
}

void* JsonNodeBlocks::take(JsonBlock block) {
  JsonNode*& list = block == JsonBlock::Plain ? plain_ : short_text_;
  if (block == JsonBlock::SizedText || list == nullptr) return nullptr;
  JsonNode* node = list;
  list = node->parent;
  return node;
}

void JsonNodeBlocks::free_all(JsonAllocator& allocator) {
  for (JsonNode** list : {&plain_, &short_text_}) {
    while (*list != nullptr) {
      JsonNode* node = *list;
      *list = node->parent;
      allocator.release(node);
    }
  }
}
