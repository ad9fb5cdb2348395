/*
 * Reads facts back from real windows: class name, rectangle relative to the parent, and combo box
 * items, turning UTF-16 into code page text with codepage::from_utf16.
 */
#include "tests/support/window_facts_win.h"

#include "platform/codepage.h"

std::string class_name(HWND window) {
  wchar_t name[256] = {};
  int n = GetClassNameW(window, name, 256);
  // A failed call returns 0, giving an empty name.
  return codepage::from_utf16(std::u16string_view(reinterpret_cast<const char16_t*>(name), n > 0 ? n : 0));
}

Place rect_in_parent(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  // Only a child window is mapped to its parent; for a top-level window the null target leaves
  // screen coordinates.
  HWND parent = (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::vector<std::string> combo_items(HWND combo) {
  std::vector<std::string> items;
  auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    auto length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    std::u16string item(static_cast<size_t>(length > 0 ? length : 0) + 1, u'\0');
    length = SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    // Cuts to the length CB_GETLBTEXT reports; a negative result such as CB_ERR leaves the item
    // empty.
    item.resize(static_cast<size_t>(length > 0 ? length : 0));
    items.push_back(codepage::from_utf16(item));
  }
  return items;
}
