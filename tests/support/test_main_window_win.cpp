/*
 * Builds and shows the main window, then pumps messages briefly so it can come to the front.
 */
#include "tests/support/test_main_window_win.h"

#include "tests/support/message_pump_win.h"

TestMainWindow::TestMainWindow()
    : window(main_form(), GetModuleHandleW(nullptr)), form(window), list_view(window, MainControls::ScriptList, script) {
  window.show(SW_SHOWNORMAL);
  SetForegroundWindow(window.handle());
  pump_for(std::chrono::milliseconds(20));
}
