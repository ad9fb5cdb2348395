#pragma once
#include <windows.h>

#include "platform/stop_signal.h"

// A manual-reset event: raising it wakes every thread waiting on it at that moment,
// even when it is cleared right after.
class Win32StopSignal : public StopSignal {
 public:
  Win32StopSignal();
  ~Win32StopSignal() override;
  Win32StopSignal(const Win32StopSignal&) = delete;
  Win32StopSignal& operator=(const Win32StopSignal&) = delete;

  void raise() override;
  void clear() override;
  bool raised() const override;

  // For the waits; null when the system could not make the event.
  HANDLE event() const { return event_; }

 private:
  HANDLE event_;
};
