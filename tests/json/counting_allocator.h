#pragma once
// A JsonAllocator for tests: counts the blocks it hands out and still has out, and can
// refuse the allocation numbered `fail_at` (0 = the first) to exercise out-of-memory.
#include <cstdlib>
#include <limits>

#include "json/json_allocator.h"

class CountingAllocator final : public JsonAllocator {
 public:
  static constexpr long never = std::numeric_limits<long>::max();

  explicit CountingAllocator(long fail_at = never) : fail_at_(fail_at) {}

  void* allocate(std::size_t bytes) noexcept override {
    if (allocations_++ == fail_at_) {
      ++refusals_;
      return nullptr;
    }
    ++live_;
    return std::calloc(1, bytes == 0 ? 1 : bytes);
  }
  void release(void* block) noexcept override {
    if (block == nullptr) return;
    --live_;
    std::free(block);
  }

  // From now on refuses the allocation numbered `fail_at` instead.
  void refuse(long fail_at) { fail_at_ = fail_at; }

  long live() const { return live_; }
  long allocations() const { return allocations_; }
  long refusals() const { return refusals_; }

 private:
  long fail_at_;
  long allocations_ = 0;
  long live_ = 0;
  long refusals_ = 0;
};
