#include "app/position_overlay_win.h"

#include <string>

#include "platform/win32/win32_virtual_desktop.h"

namespace {

constexpr COLORREF see_through = RGB(255, 0, 255);
constexpr COLORREF mark_colour = RGB(230, 50, 30);
constexpr UINT_PTR escape_poll = 1;
constexpr UINT escape_poll_ms = 50;
constexpr int dot_radius = 5;

void register_class(HINSTANCE instance, WNDPROC proc) {
  static const ATOM atom = [&] {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = proc;
    cls.hInstance = instance;
    cls.lpszClassName = Win32PositionOverlay::window_class;
    return RegisterClassExW(&cls);
  }();
  (void)atom;
}

}  // namespace

void Win32PositionOverlay::show(std::vector<ScriptPosition> positions) {
  positions_ = std::move(positions);
  if (!window_) {
    register_class(instance_, window_proc);
    window_ = CreateWindowExW(ex_style, window_class, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance_, this);
    if (!window_) return;
    SetLayeredWindowAttributes(window_, see_through, 0, LWA_COLORKEY);
    // Not a full-screen program: the taskbar stays where it is.
    SetPropW(window_, L"NonRudeHWND", reinterpret_cast<HANDLE>(TRUE));
    SetTimer(window_, escape_poll, escape_poll_ms, nullptr);
  }
  cover_virtual_desktop();
  InvalidateRect(window_, nullptr, TRUE);
}

void Win32PositionOverlay::hide() {
  if (!window_) return;
  HWND window = window_;
  window_ = nullptr;
  DestroyWindow(window);
}

void Win32PositionOverlay::cover_virtual_desktop() {
  VirtualDesktop desktop = read_virtual_desktop();
  origin_ = {desktop.left, desktop.top};
  SetWindowPos(window_, HWND_TOPMOST, desktop.left, desktop.top, desktop.width, desktop.height,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void Win32PositionOverlay::paint(HDC dc) const {
  RECT all;
  GetClientRect(window_, &all);
  HBRUSH background = CreateSolidBrush(see_through);
  FillRect(dc, &all, background);
  DeleteObject(background);

  HPEN pen = CreatePen(PS_SOLID, 2, mark_colour);
  HBRUSH dot = CreateSolidBrush(mark_colour);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, dot);
  HGDIOBJ old_font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  auto at = [this](const ScriptPosition& p) { return POINT{p.at.x - origin_.x, p.at.y - origin_.y}; };
  for (size_t i = 0; i < positions_.size(); ++i) {
    POINT p = at(positions_[i]);
    if (i == 0) MoveToEx(dc, p.x, p.y, nullptr);
    else LineTo(dc, p.x, p.y);
  }
  // Labels on a plain ground: the colour key would show through blended edges.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(255, 255, 255));
  SetTextColor(dc, RGB(0, 0, 0));
  for (const ScriptPosition& position : positions_) {
    POINT p = at(position);
    Ellipse(dc, p.x - dot_radius, p.y - dot_radius, p.x + dot_radius + 1, p.y + dot_radius + 1);
    std::wstring label = L" " + std::to_wstring(position.row + 1) + L" ";
    TextOutW(dc, p.x + dot_radius + 3, p.y - dot_radius - 14, label.c_str(), static_cast<int>(label.size()));
  }
  SelectObject(dc, old_font);
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(dot);
  DeleteObject(pen);
}

LRESULT CALLBACK Win32PositionOverlay::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32PositionOverlay*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      if (self) self->paint(dc);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_TIMER:
      if (wparam == escape_poll && self && (GetAsyncKeyState(VK_ESCAPE) & 0x8000)) self->hide();
      return 0;
    case WM_DISPLAYCHANGE:
      if (self && self->window_ == window) {
        self->cover_virtual_desktop();
        InvalidateRect(window, nullptr, TRUE);
      }
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_DESTROY:
      KillTimer(window, escape_poll);
      RemovePropW(window, L"NonRudeHWND");
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}
