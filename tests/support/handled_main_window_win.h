#pragma once
// The real main window with every handler the program installs, wired as the
// program wires them, for tests that act on it as the user would.
#include "app/main_window_handlers.h"
#include "app/process_state.h"
#include "platform/win32/win32_cursor_reader.h"
#include "platform/win32/win32_gui_thread.h"
#include "platform/win32/win32_input_sink.h"
#include "platform/win32/win32_modeless_window.h"
#include "platform/win32/win32_stop_signal.h"
#include "platform/win32/win32_waiter.h"
#include "tests/support/test_main_window_win.h"

class HandledMainWindow : public TestMainWindow {
 public:
  HandledMainWindow();

  ProcessState process;
  Win32GuiThread gui;
  Win32CursorReader cursor;
  Win32ModelessWindow code_edit_window;
  Win32InputSink input;
  Win32StopSignal stop;
  Win32Waiter waiter{stop};
  MainWindowHandlers handlers;
};
