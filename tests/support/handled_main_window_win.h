#pragma once
// The real main window with every handler the program installs, wired by the
// program's own services, for tests that act on it as the user would.
#include "app/main_window_handlers.h"
#include "app/main_window_services_win.h"
#include "app/process_state.h"
#include "tests/support/test_main_window_win.h"

class HandledMainWindow : public TestMainWindow {
 public:
  HandledMainWindow();

  // The code-edit dialog's window; null while it is closed.
  HWND code_edit_window() const { return services.code_edit_window(); }

  ProcessState process;
  Win32MainWindowServices services;
  MainWindowHandlers handlers;
};
