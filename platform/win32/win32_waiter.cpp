#include "platform/win32/win32_waiter.h"

#include "platform/win32/dialog_keys.h"

namespace {

// Keys, mouse, posted and sent messages, timers, paint and hotkeys.
constexpr DWORD wake_mask = QS_KEY | QS_MOUSEMOVE | QS_MOUSEBUTTON | QS_POSTMESSAGE | QS_TIMER | QS_PAINT |
                            QS_SENDMESSAGE | QS_HOTKEY;

// CREATE_WAITABLE_TIMER_HIGH_RESOLUTION (Windows 10 1803), missing from mingw's headers;
// older systems refuse it and the standard timer is taken.
constexpr DWORD high_resolution_timer = 0x00000002;

LONGLONG now() {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return t.QuadPart;
}

}  // namespace

Win32Waiter::Win32Waiter(const Win32StopSignal& stop, Timer best) : stop_(stop), best_(best) {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  counts_per_second_ = f.QuadPart > 0 ? f.QuadPart : 1000;
}

HANDLE Win32Waiter::create_timer() const {
  HANDLE timer = nullptr;
  if (best_ == Timer::HighResolution) {
    timer = CreateWaitableTimerExW(nullptr, nullptr, high_resolution_timer, TIMER_ALL_ACCESS);
  }
  if (!timer && best_ != Timer::None) timer = CreateWaitableTimerW(nullptr, FALSE, nullptr);
  return timer;
}

bool Win32Waiter::paced_wait(int32_t ms) {
  if (ms <= 0) return true;
  if (stop_.raised()) return false;
  const LONGLONG deadline = now() + ms * counts_per_second_ / 1000;
  HANDLE timer = create_timer();
  LARGE_INTEGER due;
  due.QuadPart = -static_cast<LONGLONG>(ms) * 10000;  // relative, in 100 ns units
  bool timed = timer && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE);
  bool completed = timed ? wait_for_timer(timer, deadline) : wait_until(deadline);
  if (timer) CloseHandle(timer);
  return completed;
}

bool Win32Waiter::wait_for_timer(HANDLE timer, LONGLONG deadline) {
  HANDLE handles[2] = {timer, stop_.event()};
  const DWORD count = handles[1] ? 2 : 1;
  for (;;) {
    DWORD r = MsgWaitForMultipleObjects(count, handles, FALSE, INFINITE, wake_mask);
    if (r == WAIT_OBJECT_0) return true;
    if (count == 2 && r == WAIT_OBJECT_0 + 1) return false;
    if (r != WAIT_OBJECT_0 + count) return wait_until(deadline);  // the wait itself failed
    dispatch_pending_messages();
  }
}

bool Win32Waiter::wait_until(LONGLONG deadline) {
  HANDLE stop = stop_.event();
  const DWORD count = stop ? 1 : 0;
  for (;;) {
    LONGLONG left = deadline - now();
    if (left <= 0) return true;
    auto timeout = static_cast<DWORD>((left * 1000 + counts_per_second_ - 1) / counts_per_second_);
    DWORD r = MsgWaitForMultipleObjects(count, count ? &stop : nullptr, FALSE, timeout, wake_mask);
    if (count == 1 && r == WAIT_OBJECT_0) return false;
    if (r == WAIT_OBJECT_0 + count) dispatch_pending_messages();
  }
}

bool Win32Waiter::pumping_delay(int32_t ms) {
  if (ms <= 0) return true;
  if (stop_.raised()) return false;
  const DWORD start_tick = GetTickCount();
  // One count past the time, so that the delay lasts more than `ms`.
  const LONGLONG deadline = now() + ms * counts_per_second_ / 1000 + 1;
  dispatch_pending_messages();
  if (!wait_until(deadline)) return false;
  // The tick count steps coarsely (every 16 ms under Wine) and must have passed the
  // time as well; wait out what it still lacks.
  for (DWORD passed; (passed = GetTickCount() - start_tick) <= static_cast<DWORD>(ms);) {
    const LONGLONG lacking = static_cast<LONGLONG>(ms) + 1 - passed;
    if (!wait_until(now() + lacking * counts_per_second_ / 1000)) return false;
  }
  return true;
}

// A quit message stays queued: removing and posting it again would wake the next
// wait at once, and that wait would do the same until its time ran out.
void Win32Waiter::dispatch_pending_messages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_QUIT) {
    if (!PeekMessageW(&message, nullptr, message.message, message.message, PM_REMOVE)) continue;
    if (handle_dialog_key(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}
