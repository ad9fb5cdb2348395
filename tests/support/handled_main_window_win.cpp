#include "tests/support/handled_main_window_win.h"

#include "app/code_edit_form.h"

HandledMainWindow::HandledMainWindow()
    : code_edit_window(code_edit_form(), GetModuleHandleW(nullptr), handle()),
      handlers({process, script, form, form, gui, cursor, code_edit_window,
                [this](ScreenPoint p) { form.popup_menu(MainControls::ListMenu, p.x, p.y); }, input, waiter, stop}) {}
