#include "platform/win32/group_box.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR subclass_id = 0x4742;  // "GB"

LRESULT CALLBACK group_proc(HWND group, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  if (message == WM_ERASEBKGND) {
    RECT client;
    GetClientRect(group, &client);
    FillRect(reinterpret_cast<HDC>(wparam), &client, GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(group, group_proc, subclass_id);
  return DefSubclassProc(group, message, wparam, lparam);
}

}  // namespace

void fill_group_box_inside(HWND group) { SetWindowSubclass(group, group_proc, subclass_id, 0); }
