#pragma once
// The rectangle that covers every monitor, in screen pixels, as read at start-up.
// Absolute mouse moves are scaled over it; on a single monitor it is the primary
// screen.
#include <cstdint>

struct VirtualDesktop {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const VirtualDesktop&) const = default;
};
