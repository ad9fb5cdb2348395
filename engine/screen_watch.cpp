#include "engine/screen_watch.h"

#include <algorithm>

ScreenWatch::ScreenWatch(ScreenCapture& capture, Waiter& waiter, const StopSignal& stop, const Clock& clock)
    : capture_(capture), waiter_(waiter), stop_(stop), clock_(clock) {}

template <class Look>
WatchOutcome ScreenWatch::watch(int32_t timeout_ms, int32_t period_ms, Look look) {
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

WatchOutcome ScreenWatch::wait_for_colour(const ColourWaitFields& f) {
  return watch(f.timeout_ms, colour_look_period_ms, [&] {
    auto pixel = capture_.capture({f.x, f.y, 1, 1});
    return pixel && ScreenStepFields::colours_match(pixel->rgb(0, 0), f.colour, f.tolerance);
  });
}

WatchOutcome ScreenWatch::find_image(const ImageSearchFields& f, ScreenPoint& centre) {
  const ImageFinder finder(f.image, f.tolerance);
  return watch(f.timeout_ms, image_look_period_ms, [&] {
    const VirtualDesktop desktop = capture_.virtual_desktop();
    auto screen = capture_.capture(desktop);
    if (!screen) return false;
    auto match = finder.find(*screen, [this] { return !stop_.raised(); });
    if (!match) return false;
    centre = {desktop.left + match->x + f.image.width / 2, desktop.top + match->y + f.image.height / 2};
    return true;
  });
}
