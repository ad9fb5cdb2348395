/*
 * Works a pop-up menu from a second thread while the test's thread is in the menu's modal loop.
 * The thread waits up to five seconds for a shown #32768 window of the process and hands it to the
 * caller's action. If the menu is still visible three seconds later, it posts Escape keys to
 * dismiss it. The destructor joins, so the work ends before the robot is gone.
 */
#include "tests/support/menu_robot_win.h"

#include <chrono>
#include <string>

#include "platform/codepage.h"
#include "tests/support/poll.h"
#include "tests/support/window_search_win.h"

namespace {

using namespace std::chrono_literals;

HWND wait_for_menu(DWORD process, std::chrono::milliseconds limit) {
  HWND menu = nullptr;
  poll_until(
      [&] {
        menu = find_shown_window(L"#32768", [&](HWND w) { return process_of(w) == process; });
        return menu != nullptr;
      },
      limit);
  return menu;
}

}  // namespace

MenuRobot::MenuRobot(std::function<void(HWND menu_window)> act, DWORD process)
    : thread_([act = std::move(act), process] {
        HWND menu = wait_for_menu(process, 5s);
        // No menu within the limit: the action never runs and nothing is pressed.
        if (!menu) return;
        act(menu);
        if (poll_until([&] { return !IsWindowVisible(menu); }, 3s)) return;
        // Two Escapes, so that a submenu and the menu above it both close.
        press(menu, {VK_ESCAPE, VK_ESCAPE});
      }) {}

MenuRobot::~MenuRobot() { thread_.join(); }

void MenuRobot::press(HWND menu_window, const std::vector<WPARAM>& keys) {
  for (WPARAM key : keys) {
    PostMessageW(menu_window, WM_KEYDOWN, key, 1);
    PostMessageW(menu_window, WM_KEYUP, key, 0xC0000001);
  }
}

std::vector<std::string> MenuRobot::items(HWND menu_window) {
  // MN_GETHMENU yields the menu behind the window, and its items are read by position. Each text
  // is cut to 63 characters by the 64-unit buffer.
  auto menu = reinterpret_cast<HMENU>(SendMessageW(menu_window, MN_GETHMENU, 0, 0));
  std::vector<std::string> texts;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
    texts.push_back(codepage::from_utf16(reinterpret_cast<const char16_t*>(text)));
  }
  return texts;
}
