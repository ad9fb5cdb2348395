#pragma once
// The one place where the main window's events get their handlers. Each part of the
// program that reacts to the window adds what it needs to MainWindowServices, its
// handler object as a member of MainWindowHandlers (built from the services), and
// one line to the constructor that installs it; handlers that are plain functions
// are installed there directly (install_run_mode).
#include "app/position_overlay.h"
#include "app/position_preview.h"
#include "app/process_state.h"
#include "app/run_end_notice.h"
#include "app/run_pace_setting.h"
#include "app/run_watch.h"
#include "engine/held_input_tracker.h"
#include "engine/input_injector.h"
#include "engine/run_control.h"
#include "engine/step_interpreter.h"
#include "platform/clock.h"
#include "platform/cursor_reader.h"
#include "platform/desktop_windows.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/form_events.h"
#include "platform/gui_thread.h"
#include "platform/input_sink.h"
#include "platform/key_state.h"
#include "platform/modeless_window.h"
#include "platform/screen_capture.h"
#include "platform/stop_signal.h"
#include "platform/waiter.h"
#include "script/code_edit_dialog.h"
#include "script/list_editor.h"
#include "script/more_steps_dialog.h"
#include "script/script_list.h"
#include "script/step_editor.h"
#include "storage/scheme_handlers.h"
#include "storage/scheme_prompts.h"

// What the handlers reach, owned by the composition root for the life of the window.
struct MainWindowServices {
  ProcessState& process;
  ScriptList& script;
  Form& form;
  FormEvents& events;
  GuiThread& gui;
  const CursorReader& cursor;
  ModelessWindow& code_edit_window;
  ListEditor::ShowMenu show_list_menu;
  InputSink& input;
  Waiter& waiter;
  StopSignal& stop;
  Files& files;
  SchemePrompts& scheme_prompts;
  PositionOverlay& overlay;
  // Where the schemes are kept: the data folder beside the program.
  std::string data_directory;
  // The "更多步骤" dialog's window, its copies of the screen and the key it samples by.
  ModelessWindow& more_steps_window;
  ScreenCapture& sample_screen;
  KeyStateSource& keys;
  // The rows that look at the screen: the run's own copies of it, the clock of their
  // timeouts, and the window that tells which row timed out.
  ScreenCapture& run_screen;
  const Clock& clock;
  ModelessWindow& run_end_window;
  // The desktop's windows, for the rows that follow a window.
  DesktopWindows& desktop_windows;
};

class MainWindowHandlers {
 public:
  // Installs every handler; on the GUI thread, before the user can act.
  explicit MainWindowHandlers(const MainWindowServices& services);
  MainWindowHandlers(const MainWindowHandlers&) = delete;
  MainWindowHandlers& operator=(const MainWindowHandlers&) = delete;

  // The Pause hotkey's capture goes here.
  StepEditor& step_editor() { return step_editor_; }
  // And the start/stop hotkey's toggle here.
  RunControl& run_control() { return run_control_; }
  // Which keys are the run's own, for the hotkeys.
  HeldInputTracker& held_input() { return held_input_; }
  // The data folder and the scheme box are prepared here at start-up.
  SchemeHandlers& schemes() { return schemes_; }

 private:
  StepEditor step_editor_;
  CodeEditDialog code_edit_dialog_;
  MoreStepsDialog more_steps_dialog_;
  ListEditor list_editor_;
  HeldInputTracker held_input_;
  InputInjector injector_;
  ScreenWatch screen_watch_;
  WindowWatch window_watch_;
  StepInterpreter interpreter_;
  RunProgress run_progress_;
  RunControl run_control_;
  RunEndNotice run_end_notice_;
  SchemeHandlers schemes_;
  PositionPreview position_preview_;
  RunPaceSetting run_pace_;
  RunWatch run_watch_;
};
