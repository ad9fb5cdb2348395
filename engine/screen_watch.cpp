/*
 * Both waits give PolledWait a look and a period, and it repeats the look until the look returns
 * true, the timeout passes or the run stops. A failed capture only counts as not yet seen.
 */
#include "engine/screen_watch.h"

ScreenWatch::ScreenWatch(ScreenCapture& capture, Waiter& waiter, const StopSignal& stop, const Clock& clock)
    : capture_(capture), polled_(waiter, stop, clock) {}

WatchOutcome ScreenWatch::wait_for_colour(const ColourWaitFields& f) {
  return polled_.until(f.timeout_ms, colour_look_period_ms, [&] {
    auto pixel = capture_.capture({f.x, f.y, 1, 1});
    return pixel && ScreenStepFields::colours_match(pixel->rgb(0, 0), f.colour, f.tolerance);
  });
}

WatchOutcome ScreenWatch::find_image(const ImageSearchFields& f, ScreenPoint& centre) {
  // The finder is built once, outside the repeated looks.
  const ImageFinder finder(f.image, f.tolerance);
  return polled_.until(f.timeout_ms, image_look_period_ms, [&] {
    const VirtualDesktop desktop = capture_.virtual_desktop();
    auto screen = capture_.capture(desktop);
    if (!screen) return false;
    auto match = finder.find(*screen, [this] { return !polled_.stopped(); });
    if (!match) return false;
    // The desktop's left and top turn the match into screen coordinates: left -1920, match x 100,
    // width 41 gives -1920 + 100 + 20 = -1800.
    centre = {desktop.left + match->x + f.image.width / 2, desktop.top + match->y + f.image.height / 2};
    return true;
  });
}
