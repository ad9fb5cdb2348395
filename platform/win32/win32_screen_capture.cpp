/*
 * Captures screen rectangles into one 32-bpp top-down DIB section selected into a memory DC.
 * hold_bitmap reuses the section while it is large enough and otherwise replaces it. capture
 * copies the whole rectangle at once. capture_rows yields every step-th row, either as a strided
 * view of a full capture or as rows copied one by one. Each returned view points into the shared
 * bits and stays valid only until the next capture.
 */
#include "platform/win32/win32_screen_capture.h"

#include <dwmapi.h>

#include "platform/win32/win32_virtual_desktop.h"

Win32ScreenCapture::Win32ScreenCapture() : memory_dc_(CreateCompatibleDC(nullptr)) {}

Win32ScreenCapture::~Win32ScreenCapture() {
  free_bitmap();
  if (memory_dc_) DeleteDC(memory_dc_);
}

VirtualDesktop Win32ScreenCapture::virtual_desktop() const { return read_virtual_desktop(); }

void Win32ScreenCapture::free_bitmap() {
  if (!bitmap_) return;
  SelectObject(memory_dc_, old_bitmap_);
  DeleteObject(bitmap_);
  bitmap_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = 0;
}

bool Win32ScreenCapture::hold_bitmap(int32_t width, int32_t height) {
  // A larger bitmap is kept for a smaller rectangle, so views use width_ as their stride rather
  // than the rectangle's width.
  if (bitmap_ && width <= width_ && height <= height_) return true;
  free_bitmap();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(memory_dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap_) return false;
  old_bitmap_ = SelectObject(memory_dc_, bitmap_);
  bits_ = static_cast<uint32_t*>(bits);
  width_ = width;
  height_ = height;
  return true;
}

std::optional<PixelView> Win32ScreenCapture::capture(const VirtualDesktop& rect) {
  if (!memory_dc_ || rect.width <= 0 || rect.height <= 0 || !hold_bitmap(rect.width, rect.height)) return std::nullopt;
  HDC screen = GetDC(nullptr);
  if (!screen) return std::nullopt;
  // Parts of the rectangle off every monitor are left as they were: clear them first.
  PatBlt(memory_dc_, 0, 0, rect.width, rect.height, BLACKNESS);
  const BOOL copied = BitBlt(memory_dc_, 0, 0, rect.width, rect.height, screen, rect.left, rect.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  // GDI batches drawing, so the flush makes sure the copied pixels are in the bits before the view
  // is returned.
  GdiFlush();
  if (!copied) return std::nullopt;
  return PixelView{bits_, rect.width, rect.height, width_};
}

namespace {

bool desktop_composited() {
  BOOL on = FALSE;
  return SUCCEEDED(DwmIsCompositionEnabled(&on)) && on;
}

}  // namespace

std::optional<PixelView> Win32ScreenCapture::capture_rows(const VirtualDesktop& rect, int32_t step) {
  if (step < 1 || rect.width <= 0 || rect.height <= 0) return std::nullopt;
  // The row count rounds up: height 10 with step 3 gives 4 rows (screen rows 0, 3, 6 and 9).
  const int32_t rows = (rect.height + step - 1) / step;
  if (step == 1 || desktop_composited()) {
    std::optional<PixelView> whole = capture(rect);
    // Multiplying the stride by step makes the view skip straight to every step-th row of the full
    // copy.
    if (whole) *whole = PixelView{whole->pixels, whole->width, rows, whole->stride * step};
    return whole;
  }
  // The bitmap only needs to hold the sampled rows: `rows` lines, not the rectangle's full height.
  if (!memory_dc_ || !hold_bitmap(rect.width, rows)) return std::nullopt;
  HDC screen = GetDC(nullptr);
  if (!screen) return std::nullopt;
  PatBlt(memory_dc_, 0, 0, rect.width, rows, BLACKNESS);
  BOOL copied = TRUE;
  for (int32_t i = 0; i < rows && copied; ++i)
    copied = BitBlt(memory_dc_, 0, i, rect.width, 1, screen, rect.left, rect.top + i * step, SRCCOPY);
  ReleaseDC(nullptr, screen);
  GdiFlush();
  if (!copied) return std::nullopt;
  return PixelView{bits_, rect.width, rows, width_};
}
