#pragma once
// The waits that look at the screen: until a colour is at a place, or until an image
// is somewhere on the virtual desktop. They look, then sleep through the run's
// waiter (so a stop wakes them at once), and look again, until what they wait for is
// there, the run is stopped or the timeout has passed.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/image_finder.h"
#include "platform/clock.h"
#include "platform/cursor_reader.h"
#include "platform/screen_capture.h"
#include "platform/stop_signal.h"
#include "platform/waiter.h"
#include "script/screen_step_fields.h"

enum class WatchOutcome { Seen, Stopped, TimedOut };

// From the start of one look to the start of the next. A pixel costs next to
// nothing to copy; the whole screen costs a capture and a search each time. Either
// way a change is seen well within 50 ms.
inline constexpr int32_t colour_look_period_ms = 15;
inline constexpr int32_t image_look_period_ms = 25;
// The least sleep between looks, however long a look took.
inline constexpr int32_t least_pause_ms = 5;
// A look for an image of at least this height copies only every image-height-th row
// of the screen (each place of the image crosses one), then the places those rows
// name, at most this many; the whole screen otherwise.
inline constexpr int32_t least_height_for_rows = 8;
inline constexpr size_t most_places_per_look = 16;

class ScreenWatch {
 public:
  ScreenWatch(ScreenCapture& capture, Waiter& waiter, const StopSignal& stop, const Clock& clock);

  WatchOutcome wait_for_colour(const ColourWaitFields& fields);
  // On Seen, `centre` is the centre of the first match in screen coordinates.
  WatchOutcome find_image(const ImageSearchFields& fields, ScreenPoint& centre);

 private:
  // `look` returns whether what is waited for is there.
  template <class Look>
  WatchOutcome watch(int32_t timeout_ms, int32_t period_ms, Look look);
  std::optional<ImageMatch> look_for(const ImageFinder& finder, const RgbImage& image, const VirtualDesktop& desktop);

  ScreenCapture& capture_;
  Waiter& waiter_;
  const StopSignal& stop_;
  const Clock& clock_;
  std::vector<ImageMatch> places_;
};
