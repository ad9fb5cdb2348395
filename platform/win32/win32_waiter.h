#pragma once
#include <windows.h>

#include "platform/waiter.h"
#include "platform/win32/win32_stop_signal.h"

// The waits of a run on Win32: the thread sleeps in a message wait on a one-shot
// waitable timer and the stop event, and dispatches its messages when they arrive.
// Callable from any thread at once; each wait dispatches its own thread's messages.
class Win32Waiter : public Waiter {
 public:
  // The best timer first; each kind falls back to the next one when the system
  // refuses it, the last being a timed message wait without a timer.
  enum class Timer { HighResolution, Standard, None };

  explicit Win32Waiter(const Win32StopSignal& stop, Timer best = Timer::HighResolution);

  bool paced_wait(int32_t ms) override;
  bool pumping_delay(int32_t ms) override;
  void dispatch_pending_messages() override;

 private:
  HANDLE create_timer() const;
  bool wait_for_timer(HANDLE timer, LONGLONG deadline);
  // Message waits with a timeout until the performance counter reaches `deadline`.
  bool wait_until(LONGLONG deadline);

  const Win32StopSignal& stop_;
  const Timer best_;
  LONGLONG counts_per_second_;
};
