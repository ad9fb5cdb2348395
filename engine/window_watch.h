#pragma once
// What the rows that follow a window ask of the desktop's windows: a wait until a
// window with a title is there and in front (engine/polled_wait.h), and where the
// client area of the window in front begins.
#include <cstdint>
#include <optional>

#include "engine/polled_wait.h"
#include "platform/clock.h"
#include "platform/cursor_reader.h"
#include "platform/desktop_windows.h"
#include "platform/stop_signal.h"
#include "platform/waiter.h"
#include "script/window_step_fields.h"

// Listing the windows and their titles costs well under a millisecond; a window
// that appears is seen within this.
inline constexpr int32_t window_look_period_ms = 20;
// A window found but not yet in front is asked for again no more often than this:
// the system brings it forward a little after it is asked, and on Windows every
// refused request flashes its taskbar button.
inline constexpr int32_t front_ask_period_ms = 250;

class WindowWatch {
 public:
  WindowWatch(DesktopWindows& windows, Waiter& waiter, const StopSignal& stop, const Clock& clock);

  // Until a visible window whose title holds the fields' text is there and in front,
  // brought there (restored when minimised) by this wait.
  WatchOutcome wait_for_window(const WindowWaitFields& fields);
  // The top-left corner of the client area of the window in front; nothing when no
  // window is in front.
  std::optional<ScreenPoint> front_client_origin() const;

 private:
  DesktopWindows& windows_;
  PolledWait polled_;
};
