#pragma once
// The Win32 services of the main window's handlers, wired once: the program and the
// tests that drive the real window both build their handlers from this.
#include <windows.h>

#include "app/main_window_handlers.h"
#include "app/position_overlay_win.h"
#include "app/process_state.h"
#include "app/recording_control.h"
#include "platform/win32/form_window.h"
#include "platform/win32/win32_cursor_reader.h"
#include "platform/win32/win32_desktop_windows.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_gui_thread.h"
#include "platform/win32/win32_input_sink.h"
#include "platform/win32/win32_key_state.h"
#include "platform/win32/win32_modeless_window.h"
#include "platform/win32/win32_screen_capture.h"
#include "platform/win32/win32_stop_signal.h"
#include "platform/win32/win32_waiter.h"
#include "script/script_list.h"
#include "app/scheme_prompts_win.h"

class Win32MainWindowServices {
 public:
  // On the GUI thread, once the main window is built; everything passed in must
  // outlive this object.
  Win32MainWindowServices(ProcessState& process, ScriptList& script, FormWindow& window, Win32Form& form,
                          HINSTANCE instance);
  Win32MainWindowServices(const Win32MainWindowServices&) = delete;
  Win32MainWindowServices& operator=(const Win32MainWindowServices&) = delete;

  const MainWindowServices& services() const { return services_; }
  // The code-edit dialog's window; null while it is closed.
  HWND code_edit_window() const { return code_edit_window_.handle(); }
  // The "更多步骤" dialog's window; null while it is closed.
  HWND more_steps_window() const { return more_steps_window_.handle(); }
  // The window that tells which row timed out; null while it is closed.
  HWND run_end_window() const { return run_end_window_.handle(); }
  // The positions overlay's window; null while it is hidden.
  HWND overlay_window() const { return overlay_.handle(); }

 private:
  Win32GuiThread gui_;
  Win32CursorReader cursor_;
  Win32ModelessWindow code_edit_window_;
  Win32ModelessWindow more_steps_window_;
  Win32ScreenCapture sample_screen_;
  Win32KeyState keys_;
  Win32ScreenCapture run_screen_;
  SteadyClock clock_;
  Win32ModelessWindow run_end_window_;
  Win32DesktopWindows desktop_windows_;
  Win32InputSink input_;
  Win32StopSignal stop_;
  Win32Waiter waiter_{stop_};
  Win32Files files_;
  Win32SchemePrompts scheme_prompts_;
  Win32PositionOverlay overlay_;
  // The handlers' form: a run's caption disables the record button.
  RecordButtonFollowsRun form_;
  MainWindowServices services_;
};
