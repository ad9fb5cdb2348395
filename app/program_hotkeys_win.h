#pragma once
// The program's global hotkeys: Pause captures the cursor position, the configured
// start/stop hotkey toggles the run, and the main window's hotkey button opens the
// dialog that changes it. Made on the GUI thread once the main window's handlers
// exist; when it goes (after the message loop), it waits for the hotkeys' threads
// still running and then frees the registry.
#include <windows.h>

#include <string>

#include "app/main_window_handlers.h"
#include "app/recording_control.h"
#include "hotkeys/hotkey_registry.h"
#include "hotkeys/hotkey_setting.h"
#include "hotkeys/person_key_state.h"
#include "hotkeys/user_key_state.h"
#include "platform/win32/win32_detached_threads.h"
#include "platform/win32/win32_input_hook.h"
#include "platform/win32/win32_key_state.h"
#include "platform/win32/win32_modal_window.h"
#include "platform/win32/win32_periodic_tick.h"
#include "storage/form_state_store.h"
#include "storage/ini_file.h"

class ProgramHotkeys {
 public:
  // config.ini is beside the program. While recording, the start/stop hotkey stops
  // the recording instead of starting a run.
  ProgramHotkeys(const MainWindowServices& services, MainWindowHandlers& handlers, RecordingControl& recording,
                 HINSTANCE instance, HWND main_window);
  ~ProgramHotkeys();
  ProgramHotkeys(const ProgramHotkeys&) = delete;
  ProgramHotkeys& operator=(const ProgramHotkeys&) = delete;

  // Start-up, in this order: Pause, then the configured start/stop hotkey.
  void register_at_start_up();

 private:
  void open_dialog();
  // False when config.ini does not hold the dialog's fields afterwards.
  bool save_dialog_fields(const Form& dialog);
  // The person's keyboard as a low-level hook sees it; where the hook cannot be
  // installed, the system's key state without the keys the program's runs send.
  KeyStateSource& scan_source();

  const MainWindowServices& services_;
  MainWindowHandlers& handlers_;
  RecordingControl& recording_;
  std::string program_directory_;
  std::string config_path_;
  Win32KeyState system_keys_;
  UserKeyState user_keys_;
  PersonKeyState person_keys_{system_keys_};
  Win32InputHook key_hook_{{.mouse = false, .note_costs = false, .renew_ms = 1000}};
  Win32PeriodicTick tick_;
  Win32DetachedThreads threads_;
  HotkeyRegistry registry_;
  IniFile config_;
  FormStateStore store_;
  HotkeySetting setting_;
  Win32ModalWindow dialog_window_;
};
