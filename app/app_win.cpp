#include "app/app_win.h"

#include <atomic>
#include <memory>
#include <string>

#include "app/exit_code.h"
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

// The rows go into the list and the run settings into their boxes, as a person would
// set them; the run starts once the message loop turns, and its end closes the window.
void run_at_start(const WindowStart& start, ScriptList& script, Form& form, MainWindowHandlers& handlers,
                  GuiThread& gui, HWND window, std::atomic<int>& exit_code) {
  namespace M = MainControls;
  script.replace_with_code_lines(*start.run_rows);
  const bool count_mode = start.interval_ms == 0;
  form.set_checked(M::CountRadio, count_mode);
  form.set_checked(M::IntervalRadio, !count_mode);
  form.set_enabled(M::CountBox, count_mode);
  form.set_enabled(M::IntervalBox, !count_mode);
  form.set_text(count_mode ? M::CountBox : M::IntervalBox, std::to_string(count_mode ? start.count : start.interval_ms));
  handlers.run_control().on_run_end([&exit_code, window, ended = std::make_shared<std::atomic<bool>>(false)](
                                        RunOutcome outcome) {
    // The first end counts: a hotkey pressed once it is over starts a run that the
    // closing window stops.
    if (ended->exchange(true)) return;
    exit_code = exit_code_for(outcome);
    PostMessageW(window, WM_CLOSE, 0, 0);
  });
  gui.post([&handlers] { handlers.run_control().toggle(); });
}

}  // namespace

// Start-up order: the exit handler, the screen's size (all monitors'), the main
// window, its handlers, the recording and the hotkeys, and its "created" step.
// Everything lives in this frame and goes in the reverse order: the hotkeys first
// (waiting for their threads), then the recording (its hooks removed), the exit
// handler, made before the window, last.
int run_program(HINSTANCE instance, int show_command, const WindowStart& start) {
  ExitHandler exit_handler;
  std::atomic<int> exit_code{ExitCode::Done};  // before everything that may end a run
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
      services.services().form, script, input_hook, services.services().desktop_windows, services.services().gui,
      process.run_active,
      [&form] { return current_recording_rules(form); },
      [&window] { tell_hooks_not_installed(window.handle()); });
  recording.install(services.services().events);
  handlers.step_editor().offer_rows_to([&recording](std::span<const Step> rows) { return recording.take_rows(rows); });
  ProgramHotkeys hotkeys(services.services(), handlers, recording, instance, window.handle());
  on_main_window_created(hotkeys, handlers);
  if (!start.open_path.empty()) handlers.schemes().open_scheme(start.open_path);
  if (start.run_rows)
    run_at_start(start, script, services.services().form, handlers, services.services().gui, window.handle(),
                 exit_code);

  // Minimised without the focus: the run's input goes to the window in front.
  window.show(start.run_rows ? SW_SHOWMINNOACTIVE : show_command);
  dispatch_until_closed(window);
  return exit_code;
}
