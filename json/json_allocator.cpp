/*
 * The default allocator is one function-local static calloc/free pair shared by every caller.
 */
#include "json/json_allocator.h"

#include <cstdlib>

namespace {

class HeapAllocator final : public JsonAllocator {
 public:
  // Zero bytes asks for one, so a success is never null.
  void* allocate(std::size_t bytes) noexcept override { return std::calloc(1, bytes == 0 ? 1 : bytes); }
  void release(void* block) noexcept override { std::free(block); }
};

}  // namespace

JsonAllocator& default_json_allocator() {
  static HeapAllocator heap;
  return heap;
}
