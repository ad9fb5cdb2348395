#pragma once
// The positions overlay: a borderless layered window over the whole virtual desktop
// (every monitor), topmost, never activated and transparent to the mouse, so that
// clicks go to the windows under it. Each position is a dot with its row number,
// joined to the next by a line; the rest of the window is see-through (a colour key).
// Escape, polled while it shows, puts it away. On the GUI thread only.
#include <windows.h>

#include "app/position_overlay.h"

class Win32PositionOverlay : public PositionOverlay {
 public:
  static constexpr wchar_t window_class[] = L"KeyReplayPositionOverlay";
  static constexpr DWORD ex_style = WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;

  explicit Win32PositionOverlay(HINSTANCE instance) : instance_(instance) {}
  ~Win32PositionOverlay() override { hide(); }
  Win32PositionOverlay(const Win32PositionOverlay&) = delete;
  Win32PositionOverlay& operator=(const Win32PositionOverlay&) = delete;

  void show(std::vector<ScriptPosition> positions) override;
  void hide() override;
  bool shown() const override { return window_ != nullptr; }
  // Null while hidden.
  HWND handle() const { return window_; }

 private:
  static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void cover_virtual_desktop();
  void paint(HDC dc) const;

  HINSTANCE instance_;
  HWND window_ = nullptr;
  POINT origin_{};  // the virtual desktop's top-left corner, in screen pixels
  std::vector<ScriptPosition> positions_;
};
