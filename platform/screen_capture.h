#pragma once
// Copies of what the screen shows, in screen pixels of the virtual desktop (which
// may start at negative coordinates). Used by one thread at a time.
#include <optional>

#include "platform/pixel_view.h"
#include "platform/virtual_desktop.h"

class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;

  // The rectangle covering every monitor, read now: monitors come and go.
  virtual VirtualDesktop virtual_desktop() const = 0;
  // Copies the rectangle (left, top, width, height as in VirtualDesktop); the view
  // lasts until the next capture. Nothing when the system refuses or the rectangle
  // holds no pixel; parts off every monitor are black.
  virtual std::optional<PixelView> capture(const VirtualDesktop& rect) = 0;
  // Copies every `step`-th row of the rectangle from its top (step at least 1): row i
  // of the view is the screen's row rect.top + i * step. As `capture` otherwise.
  virtual std::optional<PixelView> capture_rows(const VirtualDesktop& rect, int32_t step) = 0;
};
