/*
 * Finds a process's dialogs by polling the shown top-level windows of class #32770, and reads text
 * from their controls through window messages. Each wait repeats its check through poll_until
 * until the check holds or the limit passes. focus_of asks the dialog's GUI thread which window
 * has the keyboard focus, and both the typing wait and focused_text use it.
 */
#include "tests/support/dialog_hand_win.h"

#include "tests/support/poll.h"
#include "tests/support/window_search_win.h"

namespace {

// Null when the thread's focus lies outside the dialog, so a focused control of some other window
// never counts as the dialog's.
HWND focus_of(HWND dialog) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info)) return nullptr;
  return info.hwndFocus && IsChild(dialog, info.hwndFocus) ? info.hwndFocus : nullptr;
}

}  // namespace

HWND wait_for_dialog(DWORD process, std::u16string_view title, std::chrono::milliseconds limit) {
  HWND found = nullptr;
  poll_until(
      [&] {
        found = find_shown_window(L"#32770",
                                  [&](HWND w) { return process_of(w) == process && text_by_message(w) == title; });
        return found != nullptr;
      },
      limit);
  return found;
}

bool wait_until_typing_reaches(HWND dialog, std::chrono::milliseconds limit) {
  return poll_until(
      [&] {
        // Asked again on every poll, because the foreground can be taken away between polls;
        // success needs both the foreground and a focused child.
        if (GetForegroundWindow() != dialog) SetForegroundWindow(dialog);
        return GetForegroundWindow() == dialog && focus_of(dialog) != nullptr;
      },
      limit);
}

std::u16string focused_text(HWND dialog) {
  HWND focus = focus_of(dialog);
  return focus ? text_by_message(focus) : std::u16string();
}

std::u16string message_box_text(HWND box) { return text_by_message(GetDlgItem(box, 0xFFFF)); }

bool wait_until_closed(HWND window, std::chrono::milliseconds limit) {
  return poll_until([&] { return !IsWindow(window) || !IsWindowVisible(window); }, limit);
}
