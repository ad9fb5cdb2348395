#include "app/main_window_handlers.h"

#include "app/run_mode.h"
#include "app/stop_run_on_close.h"

MainWindowHandlers::MainWindowHandlers(const MainWindowServices& services)
    : step_editor_(services.form, services.script, services.cursor, services.gui),
      code_edit_dialog_(services.script, services.code_edit_window),
      list_editor_(services.script, code_edit_dialog_, services.cursor, services.show_list_menu),
      held_input_(services.input),
      injector_(held_input_, services.waiter, services.process.virtual_desktop),
      interpreter_(services.script, injector_, services.waiter),
      run_control_(services.form, interpreter_, services.process.run_active, services.stop, held_input_),
      schemes_(services.form, services.script, services.files, services.waiter, services.scheme_prompts,
               services.data_directory) {
  install_run_mode(services.form, services.events);
  step_editor_.install(services.events);
  list_editor_.install(services.events);
  run_control_.install(services.events);
  install_stop_run_on_close(services.events, run_control_);
  schemes_.install(services.events);
}
