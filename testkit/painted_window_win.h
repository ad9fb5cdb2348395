/*
 * The constructor passes `this` as the window's creation parameter. The static window procedure
 * stores it at WM_NCCREATE and then sends paint and click messages to the object. show swaps in a
 * colour and image and repaints at once. Clicks are noted only while the thread dispatches
 * messages.
 */
#pragma once
// A topmost window of our own that shows a plain colour with, optionally, an image
// drawn on it at a place of its client area; it notes the left clicks it receives
// (client position and time by the performance counter).
#include <windows.h>

#include <cstdint>
#include <vector>

#include "testkit/qpc_clock_win.h"

struct NotedClick {
  POINT at{};
  double ms = 0;
};

class PaintedWindow {
 public:
  PaintedWindow(int x, int y, int width, int height, uint32_t colour) : colour_(colour) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &PaintedWindow::proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KeyReplayTestPainted";
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&wc);  // a second registration fails harmlessly
    // The window keeps a pointer to this object, so copying is deleted and the object must stay
    // where it is while the window lives.
    window_ = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"painted", WS_POPUP | WS_VISIBLE, x, y, width, height,
                              nullptr, nullptr, wc.hInstance, this);
    UpdateWindow(window_);
  }
  ~PaintedWindow() { DestroyWindow(window_); }
  PaintedWindow(const PaintedWindow&) = delete;
  PaintedWindow& operator=(const PaintedWindow&) = delete;

  HWND handle() const { return window_; }
  // Pixels 0x00RRGGBB, rows from the top; painted at once.
  void show(uint32_t colour, std::vector<uint32_t> image = {}, int width = 0, int x = 0, int y = 0) {
    colour_ = colour;
    image_ = std::move(image);
    image_width_ = width;
    image_x_ = x;
    image_y_ = y;
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
    // UpdateWindow sends WM_PAINT straight away, and GdiFlush pushes queued drawing out before
    // show returns.
    GdiFlush();
  }
  POINT screen_origin() const {
    POINT p{0, 0};
    ClientToScreen(window_, &p);
    return p;
  }
  const std::vector<NotedClick>& clicks() const { return clicks_; }

 private:
  void paint(HDC dc) {
    RECT r;
    GetClientRect(window_, &r);
    HBRUSH brush = CreateSolidBrush(RGB(colour_ >> 16 & 0xFF, colour_ >> 8 & 0xFF, colour_ & 0xFF));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    if (image_.empty()) return;
    // The row count comes from the pixel count: 40000 pixels at width 200 give 200 rows, and a
    // partial last row is dropped.
    const int height = static_cast<int>(image_.size()) / image_width_;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = image_width_;
    // A negative height makes the bitmap top-down, to match the image's rows from the top.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, image_x_, image_y_, image_width_, height, 0, 0, 0, height, image_.data(), &info,
                      DIB_RGB_COLORS);
  }

  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
    }
    // This is null for messages that arrive before WM_NCCREATE, which then go straight to the
    // default procedure.
    auto* self = reinterpret_cast<PaintedWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message == WM_PAINT) {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      self->paint(dc);
      EndPaint(window, &ps);
      return 0;
    }
    // Returning nonzero reports the background as erased, because paint fills the whole client
    // area itself.
    if (self && message == WM_ERASEBKGND) return 1;
    if (self && message == WM_LBUTTONDOWN) {
      // Each word of the position is read as a signed short so that coordinates keep their sign,
      // and the time is taken on arrival.
      self->clicks_.push_back({{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))}, now_ms()});
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }

  HWND window_ = nullptr;
  uint32_t colour_;
  std::vector<uint32_t> image_;
  int image_width_ = 0;
  int image_x_ = 0;
  int image_y_ = 0;
  std::vector<NotedClick> clicks_;
};
