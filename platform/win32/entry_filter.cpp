/*
 * Subclasses an edit box so typed characters pass the digits-only test and, for integer entry, the
 * text is rewritten when the focus leaves; the style bits travel as the subclass's reference data.
 */
#include "platform/win32/entry_filter.h"

#include <commctrl.h>

#include "platform/form_layout.h"
#include "platform/integer_entry.h"
#include "platform/win32/window_text.h"

namespace {

constexpr UINT_PTR subclass_id = 0x4546;  // "EF"

LRESULT CALLBACK filter_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR style) {
  switch (message) {
    case WM_CHAR:
      // Returning 0 swallows the character, so the box never sees it.
      if (!digits_only_accepts(static_cast<char32_t>(wparam))) return 0;
      break;
    case WM_KILLFOCUS:
      if (style & ControlStyle::IntegerEntry) {
        std::string text = window_text(edit);
        std::string rewritten = integer_entry_text(text);
        if (rewritten != text) set_window_text(edit, rewritten);
      }
      break;
    case WM_NCDESTROY:
      // The subclass is removed as the window goes away.
      RemoveWindowSubclass(edit, filter_proc, subclass_id);
      break;
  }
  return DefSubclassProc(edit, message, wparam, lparam);
}

}  // namespace

void apply_entry_filter(HWND edit, unsigned style) {
  style &= ControlStyle::IntegerEntry | ControlStyle::DigitsOnly;
  if (style) SetWindowSubclass(edit, filter_proc, subclass_id, style);
}
