#pragma once
// A window of our own that logs the input it receives, with the time of each
// message by the performance counter. It swallows the Alt keys' messages: passed on
// to the default handling, Wine would enter menu tracking and drop the held keys.
#include <windows.h>

#include <string>
#include <vector>

#include "testkit/qpc_clock_win.h"

struct ReceivedMessage {
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
  double ms = 0;  // now_ms() on arrival
};

class RecorderWindow {
 public:
  RecorderWindow(int x = 200, int y = 150, int width = 400, int height = 300) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &RecorderWindow::proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KeyReplayTestRecorder";
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&wc);  // a second registration fails harmlessly
    window_ = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"recorder", WS_POPUP | WS_VISIBLE, x, y, width, height,
                              nullptr, nullptr, wc.hInstance, this);
    SetForegroundWindow(window_);
    SetFocus(window_);
  }
  ~RecorderWindow() { DestroyWindow(window_); }
  RecorderWindow(const RecorderWindow&) = delete;
  RecorderWindow& operator=(const RecorderWindow&) = delete;

  HWND handle() const { return window_; }
  POINT centre() const {
    RECT r;
    GetWindowRect(window_, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  const std::vector<ReceivedMessage>& received() const { return received_; }
  void clear() { received_.clear(); }
  // The messages of the given kinds, in order of arrival.
  std::vector<ReceivedMessage> of(std::initializer_list<UINT> kinds) const {
    std::vector<ReceivedMessage> out;
    for (const ReceivedMessage& m : received_)
      for (UINT k : kinds)
        if (m.message == k) out.push_back(m);
    return out;
  }
  std::u16string chars() const {
    std::u16string out;
    for (const ReceivedMessage& m : of({WM_CHAR})) out += static_cast<char16_t>(m.wparam);
    return out;
  }

 private:
  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      auto* self = static_cast<RecorderWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<RecorderWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
      case WM_KEYDOWN: case WM_KEYUP: case WM_SYSKEYDOWN: case WM_SYSKEYUP: case WM_CHAR: case WM_SYSCHAR:
      case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_MBUTTONDOWN:
      case WM_MBUTTONUP:
        if (self) self->received_.push_back({message, wparam, lparam, now_ms()});
        if (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_SYSCHAR) return 0;
        break;
      default: break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }

  HWND window_ = nullptr;
  std::vector<ReceivedMessage> received_;
};
