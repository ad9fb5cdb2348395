#include "platform/win32/dialog_keys.h"

#include <optional>

#include "platform/control_id.h"
#include "platform/form_shortcuts.h"
#include "platform/key_event.h"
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

// The key goes to the window as a menu accelerator's command, where the form's handlers
// take it; before the dialog manager, which would hand it to the focused control.
bool press_shortcut(const FormWindow& form, const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  const KeyEvent key = normalize_key_event(static_cast<int32_t>(message.wParam), GetKeyState(VK_CONTROL) < 0,
                                           shift_held(), GetKeyState(VK_MENU) < 0);
  std::optional<size_t> shortcut = find_shortcut(form.layout(), key, form.name_of(message.hwnd));
  if (!shortcut) return false;
  SendMessageW(form.handle(), WM_COMMAND, MAKEWPARAM(shortcut_id(*shortcut), 1), 0);
  return true;
}

}  // namespace

bool handle_dialog_key(MSG& message) {
  if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST || !message.hwnd) return false;
  HWND root = GetAncestor(message.hwnd, GA_ROOT);
  FormWindow* form = root ? FormWindow::of(root) : nullptr;
  if (!form) return false;
  return press_shortcut(*form, message) || move_focus(*form, message) || IsDialogMessageW(root, &message) != FALSE;
}
