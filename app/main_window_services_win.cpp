#include "app/main_window_services_win.h"

#include "app/code_edit_form.h"
#include "app/main_form.h"
#include "app/more_steps_form.h"
#include "platform/win32/executable_directory.h"

Win32MainWindowServices::Win32MainWindowServices(ProcessState& process, ScriptList& script, FormWindow& window,
                                                 Win32Form& form, HINSTANCE instance)
    : code_edit_window_(code_edit_form(), instance, window.handle()),
      more_steps_window_(more_steps_form(), instance, window.handle()),
      run_end_window_(run_end_notice_form(), instance, window.handle()),
      scheme_prompts_(window.handle(), product_title),
      overlay_(instance),
      form_(form),
      services_{process,
                script,
                form_,
                form,
                gui_,
                cursor_,
                code_edit_window_,
                [&form](ScreenPoint p) { form.popup_menu(MainControls::ListMenu, p.x, p.y); },
                input_,
                waiter_,
                stop_,
                files_,
                scheme_prompts_,
                overlay_,
                executable_directory() + "\\data",
                more_steps_window_,
                sample_screen_,
                keys_,
                run_screen_,
                clock_,
                run_end_window_,
                desktop_windows_} {}
