#include "tests/support/menu_robot_win.h"

#include <chrono>
#include <string>

#include "platform/codepage.h"

namespace {

using namespace std::chrono_literals;

struct Search {
  DWORD process;
  HWND found;
};

BOOL CALLBACK match_menu(HWND window, LPARAM search) {
  auto& s = *reinterpret_cast<Search*>(search);
  wchar_t cls[16] = {};
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  GetClassNameW(window, cls, 16);
  if (owner == s.process && std::wstring_view(cls) == L"#32768" && IsWindowVisible(window)) {
    s.found = window;
    return FALSE;
  }
  return TRUE;
}

HWND shown_menu(DWORD process) {
  Search search{process, nullptr};
  EnumWindows(match_menu, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND wait_for_menu(DWORD process, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (HWND menu = shown_menu(process);; menu = shown_menu(process)) {
    if (menu || std::chrono::steady_clock::now() >= end) return menu;
    std::this_thread::sleep_for(10ms);
  }
}

}  // namespace

MenuRobot::MenuRobot(std::function<void(HWND menu_window)> act, DWORD process)
    : thread_([act = std::move(act), process] {
        HWND menu = wait_for_menu(process, 5s);
        if (!menu) return;
        act(menu);
        for (auto end = std::chrono::steady_clock::now() + 3s; std::chrono::steady_clock::now() < end;) {
          if (!IsWindowVisible(menu)) return;
          std::this_thread::sleep_for(10ms);
        }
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
  auto menu = reinterpret_cast<HMENU>(SendMessageW(menu_window, MN_GETHMENU, 0, 0));
  std::vector<std::string> texts;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
    texts.push_back(codepage::from_utf16(reinterpret_cast<const char16_t*>(text)));
  }
  return texts;
}
