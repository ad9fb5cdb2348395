/*
 * Builds every main-window handler from the shared services, wiring each to the ones built before
 * it, then installs their event handlers, the run-from-row menu item, and finally restores the
 * saved pace.
 */
#include "app/main_window_handlers.h"

#include "app/main_form.h"
#include "app/run_mode.h"
#include "app/stop_run_on_close.h"
#include "script/more_steps_controls.h"

#include <chrono>

namespace {

// Milliseconds on the steady clock, which never goes backwards when the wall clock is changed;
// run_progress_ times runs with it.
int64_t steady_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Members are built in header declaration order, not this list's: code_edit_dialog_ precedes
// list_editor_, held_input_ precedes injector_, both watches precede interpreter_, and
// run_progress_ precedes run_control_ and run_watch_, so every reference passed on is already
// built.
MainWindowHandlers::MainWindowHandlers(const MainWindowServices& services)
    : step_editor_(services.form, services.script, services.cursor, services.gui),
      code_edit_dialog_(services.script, services.code_edit_window),
      more_steps_dialog_(services.script, services.form, services.more_steps_window, services.cursor,
                         services.sample_screen, services.keys),
      list_editor_(services.script, code_edit_dialog_, services.cursor, services.show_list_menu),
      held_input_(services.input),
      injector_(held_input_, services.waiter, services.process.virtual_desktop),
      screen_watch_(services.run_screen, services.waiter, services.stop, services.clock),
      window_watch_(services.desktop_windows, services.waiter, services.stop, services.clock),
      interpreter_(services.script, injector_, services.waiter, &screen_watch_, &window_watch_),
      run_progress_(steady_ms),
      run_control_(services.form, interpreter_, services.process.run_active, services.stop, held_input_, run_progress_),
      run_end_notice_(services.script, services.run_end_window),
      schemes_(services.form, services.script, services.files, services.waiter, services.scheme_prompts,
               services.data_directory),
      position_preview_(services.script, services.overlay),
      run_pace_(services.form, services.files, services.data_directory),
      run_watch_(services.form, services.gui, run_progress_, services.script, [this] {
        // position_preview_ and run_pace_ are declared before run_watch_, so both exist when this
        // callback is stored.
        position_preview_.hide();
        run_pace_.save();
      }) {
  install_run_mode(services.form, services.events);
  step_editor_.install(services.events);
  services.events.on_click(MoreStepsControls::OpenButton, [this] { more_steps_dialog_.open(); });
  list_editor_.install(services.events);
  run_control_.install(services.events);
  run_control_.tell_run_end_to([this, &gui = services.gui](const RunEnd& end) {
    // Copies the RunEnd into the posted task, so the notice is shown on the GUI thread whichever
    // thread reports the end.
    gui.post([this, end] { run_end_notice_.tell(end); });
  });
  install_stop_run_on_close(services.events, run_control_, [this] { run_pace_.save(); });
  schemes_.install(services.events);
  position_preview_.install(services.events);
  run_watch_.install(services.events);
  ScriptList& script = services.script;
  services.events.on_menu_item(MainControls::ListMenu, MainControls::RunFromRow, [this, &script] {
    // A negative selection is ignored, so the item does nothing with no row selected.
    if (script.selection() >= 0) run_control_.start_at_row(script.selection());
  });
  run_pace_.restore();
}
