#pragma once
// A screen for native engine tests whose pixels are painted by the test as the fake
// clock moves on; it notes every capture and may take fake time for each.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/screen_capture.h"
#include "tests/engine/fake_waits.h"

class FakeScreen : public ScreenCapture {
 public:
  FakeScreen(FakeClock& clock, VirtualDesktop desktop, uint32_t background)
      : clock_(clock), desktop_(desktop), pixels_(size_t(desktop.width) * desktop.height, background) {}

  // Called before each capture with the time: paints what the screen shows then.
  std::function<void(int64_t now, FakeScreen& screen)> scene;
  // Fake time that each capture takes.
  int32_t capture_ms = 0;

  void paint(int32_t x, int32_t y, uint32_t colour) {
    pixels_[size_t(y - desktop_.top) * desktop_.width + (x - desktop_.left)] = colour | 0xFF000000u;
  }
  void draw(const RgbImage& image, int32_t x, int32_t y) {
    for (int32_t j = 0; j < image.height; ++j)
      for (int32_t i = 0; i < image.width; ++i) paint(x + i, y + j, image.at(i, j));
  }
  const std::vector<VirtualDesktop>& captures() const { return captures_; }
  struct RowCapture {
    VirtualDesktop rect;
    int32_t step;
    bool operator==(const RowCapture&) const = default;
  };
  const std::vector<RowCapture>& row_captures() const { return row_captures_; }

  VirtualDesktop virtual_desktop() const override { return desktop_; }
  std::optional<PixelView> capture(const VirtualDesktop& r) override {
    captures_.push_back(r);
    return copy(r, 1);
  }
  std::optional<PixelView> capture_rows(const VirtualDesktop& r, int32_t step) override {
    row_captures_.push_back({r, step});
    return copy(r, step);
  }

 private:
  std::optional<PixelView> copy(const VirtualDesktop& r, int32_t step) {
    if (scene) scene(clock_.now_ms(), *this);
    clock_.advance(capture_ms);
    const int32_t x = r.left - desktop_.left, y = r.top - desktop_.top;
    if (x < 0 || y < 0 || x + r.width > desktop_.width || y + r.height > desktop_.height) return std::nullopt;
    return PixelView{pixels_.data() + size_t(y) * desktop_.width + x, r.width, (r.height + step - 1) / step,
                     desktop_.width * step};
  }

  FakeClock& clock_;
  VirtualDesktop desktop_;
  std::vector<uint32_t> pixels_;
  std::vector<VirtualDesktop> captures_;
  std::vector<RowCapture> row_captures_;
};
