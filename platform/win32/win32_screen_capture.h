#pragma once
#include <windows.h>

#include "platform/screen_capture.h"

// Copies of the screen by BitBlt from the screen's DC into a 32-bpp top-down DIB
// section kept between captures (grown when a larger rectangle is asked for): one
// read-back per capture, where each GetPixel may cost one on Windows. Without
// CAPTUREBLT, which makes the cursor flicker when used this often; with the desktop
// composited, layered windows are in the copy anyway.
// A few rows of the screen: with the desktop composited every read is a read-back
// from the GPU whatever its size, so one copy of the whole rectangle is seen through
// a longer stride; without, a copy costs by its pixels and the rows are copied one by
// one.
class Win32ScreenCapture : public ScreenCapture {
 public:
  Win32ScreenCapture();
  ~Win32ScreenCapture() override;
  Win32ScreenCapture(const Win32ScreenCapture&) = delete;
  Win32ScreenCapture& operator=(const Win32ScreenCapture&) = delete;

  VirtualDesktop virtual_desktop() const override;
  std::optional<PixelView> capture(const VirtualDesktop& rect) override;
  std::optional<PixelView> capture_rows(const VirtualDesktop& rect, int32_t step) override;

 private:
  bool hold_bitmap(int32_t width, int32_t height);
  void free_bitmap();

  HDC memory_dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_bitmap_ = nullptr;
  uint32_t* bits_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
};
