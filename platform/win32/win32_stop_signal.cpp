#include "platform/win32/win32_stop_signal.h"

// Wraps a manual-reset event: raise sets it, clear resets it, and raised polls it with a zero
// timeout. Without an event each call does nothing and raised is false.
Win32StopSignal::Win32StopSignal() : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

Win32StopSignal::~Win32StopSignal() {
  if (event_) CloseHandle(event_);
}

void Win32StopSignal::raise() {
  if (event_) SetEvent(event_);
}

void Win32StopSignal::clear() {
  if (event_) ResetEvent(event_);
}

bool Win32StopSignal::raised() const { return event_ && WaitForSingleObject(event_, 0) == WAIT_OBJECT_0; }
