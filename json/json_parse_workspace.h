#pragma once
// What a parse run needs besides the tree: the text widened to UTF-16, the stack of
// open containers, a scratch text that every token is copied into, and the node blocks
// of emptied trees. A document keeps one workspace across its runs so that ordinary
// lines allocate none of these; a run that needed more gives the excess back.
#include <cstdint>
#include <string>

#include "json/json_allocator.h"
#include "json/json_node_blocks.h"
#include "json/json_parse_stack.h"

class JsonParseWorkspace {
 public:
  static constexpr int32_t kept_scratch_units = 4096;

  // Ready for a text of n units: a scratch of at least n + 2 units and the stack.
  // False when out of memory.
  bool prepare(int32_t n, JsonAllocator& allocator);
  // After a run: the stack is discarded, and node blocks and buffers beyond the usual
  // sizes are freed.
  void finish(JsonAllocator& allocator);
  void free_all(JsonAllocator& allocator);

  JsonParseStack& stack() { return stack_; }
  JsonNodeBlocks& blocks() { return blocks_; }
  char16_t* scratch() { return scratch_; }
  // From the C++ heap, as the codepage conversion fills it.
  std::u16string& wide_text() { return wide_text_; }

 private:
  JsonParseStack stack_;
  JsonNodeBlocks blocks_;
  char16_t* scratch_ = nullptr;
  int32_t scratch_units_ = 0;
  std::u16string wide_text_;
};
