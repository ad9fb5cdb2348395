#pragma once
// Milliseconds from a fixed point, never going back. Callable from any thread.
#include <cstdint>

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t now_ms() const = 0;
};

// The system's monotonic clock.
class SteadyClock : public Clock {
 public:
  int64_t now_ms() const override;
};
