#pragma once
// Node blocks that a parse run emptied out of its root, handed to the nodes the same
// run makes next instead of going back to the allocator: a run over a code line then
// allocates no node when the line before had as many elements. One run at a time.
#include "json/json_allocator.h"

struct JsonNode;
enum class JsonBlock : unsigned char;

class JsonNodeBlocks {
 public:
  // Keeps the block of a node being freed; false when it is none that is kept or comes
  // from another allocator, and the caller frees it.
  bool keep(JsonNode* node, const JsonAllocator& allocator);
  // A kept block of that kind, or nullptr.
  void* take(JsonBlock block);
  void free_all(JsonAllocator& allocator);

 private:
  JsonNode* plain_ = nullptr;       // linked through `parent`
  JsonNode* short_text_ = nullptr;
};
