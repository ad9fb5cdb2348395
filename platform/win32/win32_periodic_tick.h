#pragma once
// A thread timer without a window (SetTimer with no window handle): it belongs to the
// thread that starts it and ticks while that thread dispatches messages. Stopped only
// when this object goes, at the end of the program.
#include <windows.h>

#include "platform/periodic_tick.h"

class Win32PeriodicTick : public PeriodicTick {
 public:
  // The event identifier asked for; the system picks the timer's own.
  static constexpr UINT_PTR event_id = 16661;

  Win32PeriodicTick() = default;
  ~Win32PeriodicTick() override;
  Win32PeriodicTick(const Win32PeriodicTick&) = delete;
  Win32PeriodicTick& operator=(const Win32PeriodicTick&) = delete;

  void start(int32_t period_ms, std::function<void()> tick) override;

 private:
  static void CALLBACK timer_proc(HWND, UINT, UINT_PTR timer, DWORD);

  UINT_PTR timer_ = 0;
  std::function<void()> tick_;
};
