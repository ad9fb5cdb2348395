#include "platform/win32/dialog_keys.h"

#include "platform/win32/form_window.h"

namespace {

bool wants(const MSG& message, LRESULT codes) {
  return (SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message)) & codes) != 0;
}

bool shift_held() { return GetKeyState(VK_SHIFT) < 0; }

// The form's own order: the dialog manager would walk the stacking order, which the
// form arranges for painting.
bool move_focus(FormWindow& form, const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  switch (message.wParam) {
    case VK_TAB:
      if (wants(message, DLGC_WANTTAB | DLGC_WANTMESSAGE)) return false;
      form.tab(shift_held());
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      return form.arrow_in_radio_group(message.wParam == VK_LEFT || message.wParam == VK_UP);
    default: return false;
  }
}

}  // namespace

bool handle_dialog_key(MSG& message) {
  if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST || !message.hwnd) return false;
  HWND root = GetAncestor(message.hwnd, GA_ROOT);
  FormWindow* form = root ? FormWindow::of(root) : nullptr;
  if (!form) return false;
  return move_focus(*form, message) || IsDialogMessageW(root, &message) != FALSE;
}
