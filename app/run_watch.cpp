/*
 * Carries run progress to the GUI. The progress listener only posts to the GUI thread. A start
 * arms the status clock at refresh_ms, and each tick calls show, which stops the clock once the
 * snapshot says no run is going.
 */
#include "app/run_watch.h"

#include "app/main_form.h"
#include "engine/run_status_text.h"

RunWatch::RunWatch(Form& form, GuiThread& gui, RunProgress& progress, ScriptList& list, RunStarted started)
    : form_(form), gui_(gui), progress_(progress), list_(list), started_(std::move(started)) {
  progress_.set_listener([this](bool running) {
    gui_.post([this, running] { running ? run_started() : run_ended(); });
  });
}

void RunWatch::install(FormEvents& events) { events.on_timer(MainControls::RunStatusClock, [this] { show(); }); }

void RunWatch::run_started() {
  if (started_) started_();
  form_.set_timer_period(MainControls::RunStatusClock, refresh_ms);
  show();
}

// An end posted before a later start has shown is shown as that run's state.
void RunWatch::run_ended() { show(); }

void RunWatch::show() {
  const RunSnapshot run = progress_.snapshot();
  if (!run.running) form_.set_timer_period(MainControls::RunStatusClock, 0);
  std::string text = run_status_text(run);
  // Unchanged text is not written again, so a tick with the same state sets nothing.
  if (text != shown_text_) {
    form_.set_text(MainControls::RunStatus, text);
    shown_text_ = std::move(text);
  }
  // -1 clears the mark once the run is over.
  list_.mark_running_row(run.running ? run.row : -1);
}
