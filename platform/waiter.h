#pragma once
// The waits of a run. They never block the window: the calling thread's window
// messages are dispatched while they last, so a click or a timer tick is handled
// inside a wait, on the waiting thread. Each wait ends early, returning false, when
// the stop signal the waiter observes is raised (also when it already was).
#include <cstdint>

class Waiter {
 public:
  virtual ~Waiter() = default;

  // Sleeps until `ms` milliseconds have passed. A non-positive time returns true at
  // once without dispatching anything.
  virtual bool paced_wait(int32_t ms) = 0;
  // Lasts more than `ms` milliseconds, dispatching messages as they arrive; a
  // non-positive time returns true at once without dispatching anything.
  virtual bool pumping_delay(int32_t ms) = 0;
  // Handles every message waiting in the calling thread's queue as the main loop
  // would; stops before a quit message, which stays queued for the main loop.
  virtual void dispatch_pending_messages() = 0;
};
