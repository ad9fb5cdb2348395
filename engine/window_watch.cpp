#include "engine/window_watch.h"

WindowWatch::WindowWatch(DesktopWindows& windows, Waiter& waiter, const StopSignal& stop, const Clock& clock)
    : windows_(windows), polled_(waiter, stop, clock) {}

WatchOutcome WindowWatch::wait_for_window(const WindowWaitFields& f) {
  uintptr_t asked = 0;
  int64_t asked_at = 0;
  return polled_.until(f.timeout_ms, window_look_period_ms, [&] {
    const std::optional<DesktopWindow> found = windows_.find_titled(f.title);
    if (!found) return false;
    const int64_t now = polled_.now_ms();
    if (found->id != asked || now - asked_at >= front_ask_period_ms) {
      asked = found->id;
      asked_at = now;
      return windows_.bring_to_front(found->id);
    }
    return windows_.is_in_front(found->id);
  });
}

std::optional<ScreenPoint> WindowWatch::front_client_origin() const {
  const std::optional<DesktopWindow> front = windows_.in_front();
  if (!front) return std::nullopt;
  return front->client_origin;
}
