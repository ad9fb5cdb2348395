#include "platform/win32/win32_desktop_windows.h"

#include <windows.h>

#include <string>

#include "platform/code_point_spelling.h"
#include "platform/win32/own_input_marker.h"

namespace {

HWND handle_of(uintptr_t id) { return reinterpret_cast<HWND>(id); }

std::u16string title_of(HWND window) {
  std::u16string title(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
  const int length = GetWindowTextW(window, reinterpret_cast<wchar_t*>(title.data()), static_cast<int>(title.size()));
  title.resize(static_cast<size_t>(length > 0 ? length : 0));
  return title;
}

std::optional<DesktopWindow> described(HWND window) {
  if (!window || !IsWindow(window)) return std::nullopt;
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return DesktopWindow{reinterpret_cast<uintptr_t>(window), spell_outside_code_page(title_of(window)),
                       {origin.x, origin.y}};
}

struct TitleSearch {
  std::u16string part;
  HWND found = nullptr;
};

BOOL CALLBACK look_at_window(HWND window, LPARAM search_address) {
  auto& search = *reinterpret_cast<TitleSearch*>(search_address);
  if (!IsWindowVisible(window)) return TRUE;
  if (title_of(window).find(search.part) == std::u16string::npos) return TRUE;
  search.found = window;
  return FALSE;
}

void press_alt(bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = VK_MENU;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_MENU, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  input.ki.dwExtraInfo = own_input_marker;
  SendInput(1, &input, sizeof input);
}

// Above every visible window that is neither topmost nor one the window owns.
bool raised(HWND window) {
  for (HWND above = GetWindow(window, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
    if (!IsWindowVisible(above) || (GetWindowLongW(above, GWL_EXSTYLE) & WS_EX_TOPMOST)) continue;
    HWND owner = above;
    while (owner && owner != window) owner = GetWindow(owner, GW_OWNER);
    if (owner != window) return false;
  }
  return true;
}

// Asynchronous for another thread's window, so a window that does not answer holds
// nothing up; no foreground rule governs the order of ordinary windows.
void raise(HWND window) {
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
}

bool alt_held() { return (GetAsyncKeyState(VK_MENU) & 0x8000) != 0; }

}  // namespace

std::optional<DesktopWindow> Win32DesktopWindows::at(ScreenPoint point) const {
  HWND under = WindowFromPoint(POINT{point.x, point.y});
  return described(under ? GetAncestor(under, GA_ROOT) : nullptr);
}

std::optional<DesktopWindow> Win32DesktopWindows::in_front() const { return described(GetForegroundWindow()); }

std::optional<DesktopWindow> Win32DesktopWindows::find_titled(std::string_view part) const {
  if (part.empty()) return std::nullopt;
  TitleSearch search{unspell_code_points(part)};
  EnumWindows(look_at_window, reinterpret_cast<LPARAM>(&search));
  return described(search.found);
}

bool Win32DesktopWindows::bring_to_front(uintptr_t id) {
  HWND window = handle_of(id);
  if (!IsWindow(window)) return false;
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  if (GetForegroundWindow() != window) SetForegroundWindow(window);
  if (GetForegroundWindow() != window && !alt_held()) {
    press_alt(true);
    SetForegroundWindow(window);
    press_alt(false);
  }
  if (GetForegroundWindow() != window) return false;
  if (!raised(window)) raise(window);
  return raised(window);
}

bool Win32DesktopWindows::is_in_front(uintptr_t id) const {
  HWND window = handle_of(id);
  return GetForegroundWindow() == window && raised(window);
}
