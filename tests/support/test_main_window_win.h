#pragma once
// The real main window, built in the test's process as the program builds it: the
// form window, its Win32Form and the script list's view over a model. Shown, so that
// focus and painting behave as for the user.
#include "app/main_form.h"
#include "platform/win32/form_window.h"
#include "app/script_list_view_win.h"
#include "platform/win32/win32_form.h"
#include "script/script_list.h"

class TestMainWindow {
 public:
  TestMainWindow();

  HWND handle() const { return window.handle(); }
  HWND control(std::string_view name) const { return window.control(name); }

  ScriptList script;
  FormWindow window;
  Win32Form form;
  ScriptListView list_view;
};
