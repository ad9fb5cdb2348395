/*
 * Frees each list's blocks from its head, through the parent links, until only `kept` remain.
 */
#include "json/json_node_blocks.h"

void JsonNodeBlocks::free_beyond(int32_t kept, JsonAllocator& allocator) {
  for (List& list : lists_) {
    while (list.count > kept) {
      JsonNode* node = list.head;
      list.head = node->parent;
      --list.count;
      allocator.release(node);
    }
  }
}
