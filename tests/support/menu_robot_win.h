#pragma once
// Acts on the next pop-up menu that this process (or another one) shows, from a thread of its own,
// while the test's thread sits in the menu's modal loop. If the menu is still up a
// few seconds after acting, the robot dismisses it, so a lost key fails the test
// instead of hanging it.
#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class MenuRobot {
 public:
  // `act` gets the menu's window once it is up; the menu of the given process.
  explicit MenuRobot(std::function<void(HWND menu_window)> act, DWORD process = GetCurrentProcessId());
  ~MenuRobot();
  MenuRobot(const MenuRobot&) = delete;
  MenuRobot& operator=(const MenuRobot&) = delete;

  // Keys for the menu: VK_DOWN, VK_RETURN...
  static void press(HWND menu_window, const std::vector<WPARAM>& keys);
  // The texts of the menu's items, in order.
  static std::vector<std::string> items(HWND menu_window);

 private:
  std::thread thread_;
};
