/*
 * Builds one pop-up menu per layout at construction, numbering item commands from 1 in item order,
 * and maps a picked command back to its item text by that number; the menus are destroyed with the
 * object, while the layouts are only viewed and must outlive it.
 */
#include "platform/win32/form_menus.h"

#include <string>

#include "platform/codepage.h"

FormMenus::FormMenus(std::span<const MenuLayout> menus) : layouts_(menus) {
  for (const MenuLayout& layout : layouts_) {
    HMENU menu = CreatePopupMenu();
    UINT_PTR command = 1;  // 0 is what TrackPopupMenu returns when nothing is picked
    for (std::string_view item : layout.items) {
      std::u16string text = codepage::to_utf16(item);
      AppendMenuW(menu, MF_STRING, command++, reinterpret_cast<const wchar_t*>(text.c_str()));
    }
    menus_.push_back(menu);
  }
}

FormMenus::~FormMenus() {
  for (HMENU menu : menus_) DestroyMenu(menu);
}

std::optional<std::string_view> FormMenus::track(std::string_view menu, HWND owner, int x, int y) const {
  for (size_t i = 0; i < layouts_.size(); ++i) {
    if (layouts_[i].name != menu) continue;
    // The owner must be in front, or a click elsewhere would not dismiss the menu.
    SetForegroundWindow(owner);
    UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY;
    BOOL command = TrackPopupMenuEx(menus_[i], flags, x, y, owner, nullptr);
    PostMessageW(owner, WM_NULL, 0, 0);
    // A result outside 1 to the item count, 0 included, means nothing was picked.
    if (command <= 0 || static_cast<size_t>(command) > layouts_[i].items.size()) return std::nullopt;
    return layouts_[i].items[static_cast<size_t>(command) - 1];
  }
  return std::nullopt;
}
