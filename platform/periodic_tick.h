#pragma once
// A periodic tick on the calling thread, delivered while that thread dispatches its
// window messages (also inside a wait's or a dialog's message loop).
#include <cstdint>
#include <functional>

class PeriodicTick {
 public:
  virtual ~PeriodicTick() = default;
  // Starts ticking every `period_ms`; once: later calls change nothing.
  virtual void start(int32_t period_ms, std::function<void()> tick) = 0;
};
