#pragma once
// Where every block of a document comes from: nodes, texts, containers and the parse
// workspace. A document is given one allocator for its life; the default one is the C
// heap. Blocks come zero-filled, and a failed allocation is a null pointer, never an
// exception, so each caller can report JsonError::OutOfMemory.
#include <cstddef>

class JsonAllocator {
 public:
  virtual ~JsonAllocator() = default;
  // A zero-filled block of `bytes` bytes, or nullptr.
  virtual void* allocate(std::size_t bytes) noexcept = 0;
  // Frees a block from allocate; nullptr is ignored.
  virtual void release(void* block) noexcept = 0;
};

// The process heap; stateless and safe to share between threads.
JsonAllocator& default_json_allocator();

namespace json {

// `count` zero-filled objects of type T (trivial types only), or nullptr.
template <typename T>
T* allocate_array(JsonAllocator& allocator, std::size_t count) noexcept {
  if (count > static_cast<std::size_t>(-1) / sizeof(T)) return nullptr;
  return static_cast<T*>(allocator.allocate(count * sizeof(T)));
}

}  // namespace json
