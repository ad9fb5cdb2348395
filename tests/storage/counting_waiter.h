#pragma once
// A Waiter for native storage tests: counts the dispatches of pending messages and
// runs a step at each, as a handled window message would.
#include <functional>

#include "platform/waiter.h"

class CountingWaiter : public Waiter {
 public:
  bool paced_wait(int32_t) override { return true; }
  bool pumping_delay(int32_t) override { return true; }
  void dispatch_pending_messages() override {
    ++dispatches;
    if (on_dispatch) on_dispatch();
  }

  int dispatches = 0;
  std::function<void()> on_dispatch;
};
