#pragma once
// The waits of a run for something outside it (a colour, an image, a window): look,
// sleep through the run's waiter (so a stop wakes it at once), and look again, until
// what is waited for is there, the run is stopped or the timeout has passed.
#include <algorithm>
#include <cstdint>

#include "platform/clock.h"
#include "platform/stop_signal.h"
#include "platform/waiter.h"

enum class WatchOutcome { Seen, Stopped, TimedOut };

// The least sleep between looks, however long a look took.
inline constexpr int32_t least_pause_ms = 5;

class PolledWait {
 public:
  PolledWait(Waiter& waiter, const StopSignal& stop, const Clock& clock) : waiter_(waiter), stop_(stop), clock_(clock) {}

  bool stopped() const { return stop_.raised(); }
  int64_t now_ms() const { return clock_.now_ms(); }

  // `look` returns whether what is waited for is there; it is asked once at the start
  // and then once per `period_ms` from the start of one look to the start of the
  // next. A timeout of 0 waits until the run is stopped; otherwise a last look comes
  // at its end.
  template <class Look>
  WatchOutcome until(int32_t timeout_ms, int32_t period_ms, Look look) const {
    const int64_t start = clock_.now_ms();
    for (;;) {
      if (stop_.raised()) return WatchOutcome::Stopped;
      const int64_t look_start = clock_.now_ms();
      if (look()) return WatchOutcome::Seen;
      if (stop_.raised()) return WatchOutcome::Stopped;
      const int64_t now = clock_.now_ms();
      int64_t pause = std::max<int64_t>(period_ms - (now - look_start), least_pause_ms);
      if (timeout_ms > 0) {
        const int64_t left = start + timeout_ms - now;
        if (left <= 0) return WatchOutcome::TimedOut;
        pause = std::min(pause, left);
      }
      if (!waiter_.paced_wait(static_cast<int32_t>(pause))) return WatchOutcome::Stopped;
    }
  }

 private:
  Waiter& waiter_;
  const StopSignal& stop_;
  const Clock& clock_;
};
