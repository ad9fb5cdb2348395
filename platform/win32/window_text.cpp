/*
 * Reads and sets window text through the wide API, converting between UTF-16 and the program's
 * byte strings with the codepage helpers.
 */
#include "platform/win32/window_text.h"

#include "platform/codepage.h"

std::u16string window_wide_text(HWND window) {
  // The extra element leaves room for the terminator GetWindowTextW writes.
  std::u16string text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
  int n = GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()));
  // The copy may be shorter than the reported length; a failure (0) gives an empty string.
  text.resize(static_cast<size_t>(n > 0 ? n : 0));
  return text;
}

std::string window_text(HWND window) { return codepage::from_utf16(window_wide_text(window)); }

void set_window_text(HWND window, std::string_view text) {
  SetWindowTextW(window, reinterpret_cast<const wchar_t*>(codepage::to_utf16(text).c_str()));
}
