/*
 * Sizes the workspace's buffers before a run and shrinks them after, so runs of usual size reuse
 * one scratch and one stack.
 */
#include "json/json_parse_workspace.h"

bool JsonParseWorkspace::prepare(int32_t n, JsonAllocator& allocator) {
  if (n > INT32_MAX - 2) return false;
  // A large enough scratch is kept. Otherwise the old one is released before the new one is
  // allocated, so on failure scratch_ is null with a count of 0.
  if (scratch_units_ < n + 2) {
    allocator.release(scratch_);
    scratch_units_ = 0;
    scratch_ = json::allocate_array<char16_t>(allocator, static_cast<size_t>(n) + 2);
    if (scratch_ == nullptr) return false;
    scratch_units_ = n + 2;
  }
  return stack_.prepare(allocator);
}

void JsonParseWorkspace::finish(JsonAllocator& allocator) {
  stack_.clear();
  blocks_.trim(allocator);
  // A stack grown past its initial size is freed whole, and the next prepare allocates 1024
  // entries again.
  if (stack_.capacity() > JsonParseStack::initial_capacity) stack_.free_entries(allocator);
  if (scratch_units_ > kept_scratch_units) {
    allocator.release(scratch_);
    scratch_ = nullptr;
    scratch_units_ = 0;
  }
  // Swapping with an empty string gives back the capacity, which clear() would keep.
  if (wide_text_.capacity() > kept_scratch_units) std::u16string().swap(wide_text_);
}

void JsonParseWorkspace::free_all(JsonAllocator& allocator) {
  stack_.free_entries(allocator);
  blocks_.free_all(allocator);
  allocator.release(scratch_);
  scratch_ = nullptr;
  scratch_units_ = 0;
}
