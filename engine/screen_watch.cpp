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
  const ImageFinder finder(f.image, f.tolerance);
  return polled_.until(f.timeout_ms, image_look_period_ms, [&] {
    const VirtualDesktop desktop = capture_.virtual_desktop();
    const std::optional<ImageMatch> match = look_for(finder, f.image, desktop);
    if (!match) return false;
    centre = {desktop.left + match->x + f.image.width / 2, desktop.top + match->y + f.image.height / 2};
    return true;
  });
}

// A whole screen costs a copy by its pixels where the desktop is not composited (60 ms
// under load for 1280 x 1024), a few rows and places a small part of that.
std::optional<ImageMatch> ScreenWatch::look_for(const ImageFinder& finder, const RgbImage& image,
                                                const VirtualDesktop& desktop) {
  if (image.height >= least_height_for_rows) {
    const auto rows = capture_.capture_rows(desktop, image.height);
    if (!rows) return std::nullopt;
    if (finder.places_from_rows(*rows, image.height, desktop.height, most_places_per_look, places_)) {
      for (const ImageMatch& p : places_) {
        const auto place = capture_.capture({desktop.left + p.x, desktop.top + p.y, image.width, image.height});
        if (place && finder.matches(*place)) return p;
      }
      return std::nullopt;
    }
  }
  const auto screen = capture_.capture(desktop);
  if (!screen) return std::nullopt;
  return finder.find(*screen, [this] { return !polled_.stopped(); });
}
