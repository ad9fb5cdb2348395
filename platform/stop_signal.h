#pragma once
// A request to stop the run under way. Raising it wakes every wait in progress that
// observes it (see Waiter); it stays raised until the next run clears it. Callable
// from any thread.
class StopSignal {
 public:
  virtual ~StopSignal() = default;
  virtual void raise() = 0;
  virtual void clear() = 0;
  virtual bool raised() const = 0;
};
