/*
 * A global table, guarded by a mutex, maps each system timer id to its tick object. start
 * registers the object after SetTimer succeeds, timer_proc looks the id up to run the stored
 * function, and the destructor kills the timer and removes its entry.
 */
#include "platform/win32/win32_periodic_tick.h"

#include <map>
#include <mutex>

namespace {

// A windowless timer's procedure gets nothing but the timer's id, so the ticks find
// their object here.
struct Ticks {
  std::mutex mutex;
  std::map<UINT_PTR, Win32PeriodicTick*> by_timer;
};
Ticks& ticks() {
  static Ticks all;
  return all;
}

}  // namespace

void Win32PeriodicTick::start(int32_t period_ms, std::function<void()> tick) {
  // A second start while a timer runs does nothing, and the new function is dropped.
  if (timer_) return;
  tick_ = std::move(tick);
  timer_ = SetTimer(nullptr, event_id, static_cast<UINT>(period_ms), timer_proc);
  // On failure timer_ stays 0, so a later start can try again and the destructor skips cleanup.
  if (!timer_) return;
  std::lock_guard lock(ticks().mutex);
  ticks().by_timer[timer_] = this;
}

Win32PeriodicTick::~Win32PeriodicTick() {
  if (!timer_) return;
  KillTimer(nullptr, timer_);
  std::lock_guard lock(ticks().mutex);
  ticks().by_timer.erase(timer_);
}

void CALLBACK Win32PeriodicTick::timer_proc(HWND, UINT, UINT_PTR timer, DWORD) {
  Win32PeriodicTick* self;
  {
    std::lock_guard lock(ticks().mutex);
    auto it = ticks().by_timer.find(timer);
    if (it == ticks().by_timer.end()) return;
    self = it->second;
  }
  // The tick runs after the lock is released, so a tick that starts or destroys another timer does
  // not deadlock.
  self->tick_();
}
