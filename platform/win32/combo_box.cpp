#include "platform/win32/combo_box.h"

#include <string>

#include "platform/codepage.h"
#include "platform/split_text.h"

void fill_combo_box(HWND combo, std::string_view items) {
  for (const std::string& item : split_text(items, "|")) {
    std::u16string text = codepage::to_utf16(item);
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
}

// The field is its item height plus borders. Wine reads back two more than was set,
// so the correction builds on the value set, not the value read.
void fit_combo_box_height(HWND combo, int height) {
  auto item = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  for (int attempt = 0; attempt < 3 && item > 0; ++attempt) {
    RECT closed;
    GetWindowRect(combo, &closed);
    int error = height - (closed.bottom - closed.top);
    if (error == 0 || item + error <= 0) return;
    item += error;
    SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), item);
  }
}
