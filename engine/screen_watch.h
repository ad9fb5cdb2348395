#pragma once
// The waits that look at the screen: until a colour is at a place, or until an image
// is somewhere on the virtual desktop (engine/polled_wait.h).
#include <cstdint>

#include "engine/image_finder.h"
#include "engine/polled_wait.h"
#include "platform/clock.h"
#include "platform/cursor_reader.h"
#include "platform/screen_capture.h"
#include "platform/stop_signal.h"
#include "platform/waiter.h"
#include "script/screen_step_fields.h"

// From the start of one look to the start of the next. A pixel costs next to
// nothing to copy; the whole screen costs a capture and a search each time. Either
// way a change is seen well within 50 ms.
inline constexpr int32_t colour_look_period_ms = 15;
inline constexpr int32_t image_look_period_ms = 25;

class ScreenWatch {
 public:
  ScreenWatch(ScreenCapture& capture, Waiter& waiter, const StopSignal& stop, const Clock& clock);

  WatchOutcome wait_for_colour(const ColourWaitFields& fields);
  // On Seen, `centre` is the centre of the first match in screen coordinates.
  WatchOutcome find_image(const ImageSearchFields& fields, ScreenPoint& centre);

 private:
  ScreenCapture& capture_;
  PolledWait polled_;
};
