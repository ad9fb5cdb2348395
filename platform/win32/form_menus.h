#pragma once
// The pop-up menus of a form, never shown as a menu bar.
#include <windows.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/form_layout.h"

class FormMenus {
 public:
  explicit FormMenus(std::span<const MenuLayout> menus);
  ~FormMenus();
  FormMenus(const FormMenus&) = delete;
  FormMenus& operator=(const FormMenus&) = delete;

  // Shows the menu with its top-left corner at a screen point until the user picks an
  // item (with either mouse button) or dismisses it; the picked item's text.
  std::optional<std::string_view> track(std::string_view menu, HWND owner, int x, int y) const;

 private:
  std::span<const MenuLayout> layouts_;
  std::vector<HMENU> menus_;
};
