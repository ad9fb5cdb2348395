#pragma once
// Waits on a fake clock for native engine tests: a wait moves the clock on by its
// time at once, unless the stop signal is raised, and records what was asked. A test
// can run code inside a wait (as a window message handled there would run).
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/stop_signal.h"
#include "platform/waiter.h"

class FakeClock : public Clock {
 public:
  int64_t now_ms() const override {
    std::lock_guard lock(mutex_);
    return now_;
  }
  void advance(int64_t ms) {
    std::lock_guard lock(mutex_);
    now_ += ms;
  }

 private:
  mutable std::mutex mutex_;
  int64_t now_ = 0;
};

class FakeStopSignal : public StopSignal {
 public:
  // Runs on the raising thread right after a raise, as if the thread lost the
  // processor there.
  std::function<void()> after_raise;

  void raise() override {
    {
      std::lock_guard lock(mutex_);
      raised_ = true;
      ++raises_;
      changed_.notify_all();
    }
    if (after_raise) after_raise();
  }
  void clear() override {
    std::lock_guard lock(mutex_);
    raised_ = false;
  }
  bool raised() const override {
    std::lock_guard lock(mutex_);
    return raised_;
  }
  uint64_t raises() const {
    std::lock_guard lock(mutex_);
    return raises_;
  }
  // Like a wait on an event: a raise since `raises()` gave `before` wakes the waiter,
  // even when a clear followed at once.
  void wait_until_raised(uint64_t before) const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return raised_ || raises_ != before; });
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool raised_ = false;
  uint64_t raises_ = 0;
};

struct WaitRecord {
  std::string kind;  // "paced" or "pumping"
  int32_t ms = 0;
  bool completed = true;
  bool operator==(const WaitRecord&) const = default;
};

class FakeWaiter : public Waiter {
 public:
  FakeWaiter(FakeClock& clock, const FakeStopSignal& stop) : clock_(clock), stop_(stop) {}

  // Runs inside every positive wait, before the wait looks at the stop signal.
  std::function<void(int32_t ms)> during_wait;
  // Waits of at least this many milliseconds block until the stop signal is raised
  // (for stops from another thread).
  int32_t block_from_ms = INT32_MAX;
  // Runs on the waiting thread once such a blocked wait has been woken.
  std::function<void()> after_block;

  bool paced_wait(int32_t ms) override { return wait("paced", ms); }
  bool pumping_delay(int32_t ms) override { return wait("pumping", ms); }
  void dispatch_pending_messages() override {
    std::lock_guard lock(mutex_);
    ++dispatches_;
  }

  std::vector<WaitRecord> waits() const {
    std::lock_guard lock(mutex_);
    return waits_;
  }
  int dispatches() const {
    std::lock_guard lock(mutex_);
    return dispatches_;
  }

 private:
  bool wait(const char* kind, int32_t ms) {
    if (ms <= 0) {
      record({kind, ms, true});
      return true;
    }
    const uint64_t raises_before = stop_.raises();
    if (during_wait) during_wait(ms);
    if (ms >= block_from_ms) {
      stop_.wait_until_raised(raises_before);
      if (after_block) after_block();
    }
    bool completed = !stop_.raised();
    if (completed) clock_.advance(ms);
    record({kind, ms, completed});
    return completed;
  }
  void record(WaitRecord r) {
    std::lock_guard lock(mutex_);
    waits_.push_back(std::move(r));
  }

  FakeClock& clock_;
  const FakeStopSignal& stop_;
  mutable std::mutex mutex_;
  std::vector<WaitRecord> waits_;
  int dispatches_ = 0;
};
