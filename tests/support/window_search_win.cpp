/*
 * Finds visible top-level windows by class with an optional filter, and reads window facts that
 * also work across processes; find_shown_window hands a Search to EnumWindows through its LPARAM,
 * and visit records the first match.
 */
#include "tests/support/window_search_win.h"

namespace {

struct Search {
  std::wstring_view window_class;
  // Held by reference, so a Search must not outlive the call that built it.
  const std::function<bool(HWND)>& match;
  HWND found;
};

BOOL CALLBACK visit(HWND window, LPARAM search) {
  auto& s = *reinterpret_cast<Search*>(search);
  wchar_t cls[256] = {};
  GetClassNameW(window, cls, 256);
  if (std::wstring_view(cls) == s.window_class && IsWindowVisible(window) && (!s.match || s.match(window))) {
    s.found = window;
    // Returning FALSE stops EnumWindows at this window.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND find_shown_window(std::wstring_view window_class, const std::function<bool(HWND)>& match) {
  Search search{window_class, match, nullptr};
  EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

DWORD process_of(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

std::u16string text_by_message(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return {};
  std::u16string text(length + 1, u'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                      &copied);
  // A copy count not below the buffer size is taken as failure and gives an empty text; otherwise
  // the trailing null is dropped.
  text.resize(copied < text.size() ? copied : 0);
  return text;
}
