#pragma once
// The registry's platform for native tests: key readings set by the test, a tick that
// the test drives, and threads that run only when the test says so.
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/detached_threads.h"
#include "platform/key_state.h"
#include "platform/periodic_tick.h"

class FakeKeys : public KeyStateSource {
 public:
  void read(const KeySet& keys, KeyStateSnapshot& snapshot) override {
    snapshot = {};
    for (size_t code = 0; code < keys.size(); ++code) {
      if (keys[code]) snapshot.readings[code] = next.readings[code];
    }
    asked = keys;
    ++reads;
  }
  KeySet asked;
  // Keys down now; `pressed` were pressed and released since the last reading.
  void set(std::initializer_list<int> down, std::initializer_list<int> pressed = {}) {
    next = {};
    for (int code : down) next.readings[static_cast<size_t>(code)] = -32768;
    for (int code : pressed) next.readings[static_cast<size_t>(code)] = 1;
  }
  KeyStateSnapshot next;
  int reads = 0;
};

class FakeTick : public PeriodicTick {
 public:
  void start(int32_t period_ms, std::function<void()> tick) override {
    periods.push_back(period_ms);
    tick_ = std::move(tick);
  }
  void tick() {
    if (tick_) tick_();
  }
  std::vector<int32_t> periods;

 private:
  std::function<void()> tick_;
};

class FakeThreads : public DetachedThreads {
 public:
  bool start(std::function<void()> work) override {
    if (refuse) return false;
    pending.push_back(std::move(work));
    return true;
  }
  void run_all() {
    auto works = std::move(pending);
    pending.clear();
    for (auto& w : works) w();
  }
  std::vector<std::function<void()>> pending;
  bool refuse = false;
};
