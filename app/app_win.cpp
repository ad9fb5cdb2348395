#include "app/app_win.h"

#include "app/exit_handler.h"
#include "app/main_form.h"
#include "app/main_window_handlers.h"
#include "app/main_window_services_win.h"
#include "app/process_state.h"
#include "app/program_hotkeys_win.h"
#include "app/recording_control.h"
#include "app/recording_rules_win.h"
#include "platform/codepage.h"
#include "platform/win32/form_window.h"
#include "platform/win32/message_loop.h"
#include "app/script_list_view_win.h"
#include "platform/win32/win32_input_hook.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_virtual_desktop.h"

namespace {

// The window, its controls and their handlers exist, and the user cannot act yet.
// The start-up steps, in this order: the Pause hotkey's registration, the start/stop
// hotkey setting, the data directory, the scheme list.
void on_main_window_created(ProgramHotkeys& hotkeys, MainWindowHandlers& handlers) {
  hotkeys.register_at_start_up();
  handlers.schemes().prepare_data_directory();
}

void tell_hooks_not_installed(HWND owner) {
  std::u16string text = codepage::to_utf16("无法录制：系统没有装上键盘和鼠标的钩子。");
  std::u16string caption = codepage::to_utf16(product_title);
  MessageBoxW(owner, reinterpret_cast<const wchar_t*>(text.c_str()), reinterpret_cast<const wchar_t*>(caption.c_str()),
              MB_OK | MB_ICONERROR);
}

}  // namespace

// Start-up order: the exit handler, the screen's size (all monitors'), the main
// window, its handlers, the recording and the hotkeys, and its "created" step.
// Everything lives in this frame and goes in the reverse order: the hotkeys first
// (waiting for their threads), then the recording (its hooks removed), the exit
// handler, made before the window, last.
int run_program(HINSTANCE instance, int show_command) {
  ExitHandler exit_handler;
  ProcessState process;
  process.virtual_desktop = read_virtual_desktop();

  ScriptList script;
  FormWindow window(main_form(), instance);
  if (!window.handle()) return 1;
  Win32Form form(window);
  ScriptListView list_view(window, MainControls::ScriptList, script);
  Win32MainWindowServices services(process, script, window, form, instance);
  MainWindowHandlers handlers(services.services());
  Win32InputHook input_hook;
  RecordingControl recording(
      services.services().form, script, input_hook, services.services().gui, process.run_active,
      [&form] { return current_recording_rules(form); },
      [&window] { tell_hooks_not_installed(window.handle()); });
  recording.install(services.services().events);
  handlers.step_editor().offer_rows_to([&recording](const Step& row) { return recording.take_rows({&row, 1}); });
  ProgramHotkeys hotkeys(services.services(), handlers, recording, instance, window.handle());
  on_main_window_created(hotkeys, handlers);

  window.show(show_command);
  dispatch_until_closed(window);
  return 0;
}
