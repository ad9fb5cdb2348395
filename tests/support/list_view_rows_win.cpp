/*
 * Reads a report-style list view of this process by sending LVM messages straight to the control.
 * It gives the row count, the selected row, a cell's text converted from UTF-16, and a screen
 * point within a row.
 */
#include "tests/support/list_view_rows_win.h"

#include <commctrl.h>

#include "platform/codepage.h"

int list_row_count(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

int list_selected_row(HWND list) {
  return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

std::string list_item_text(HWND list, int row, int column) {
  // A 4096-unit buffer: a longer cell comes back cut to what fits, and the returned length sizes
  // the string.
  std::u16string text(4096, u'\0');
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = reinterpret_cast<wchar_t*>(text.data());
  item.cchTextMax = static_cast<int>(text.size());
  auto length = SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  text.resize(static_cast<size_t>(length > 0 ? length : 0));
  return codepage::from_utf16(text);
}

POINT list_row_point(HWND list, int row) {
  RECT r{};
  // LVIR_BOUNDS in left asks for the whole row's rectangle; the message reads that field as input.
  r.left = LVIR_BOUNDS;
  SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
  // Well inside the wide code-line column, whatever the narrow ones are.
  POINT p{r.left + 60, (r.top + r.bottom) / 2};
  ClientToScreen(list, &p);
  return p;
}
