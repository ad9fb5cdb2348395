#pragma once
// Shows a run while it goes: the status line under the list and the row the run is at,
// marked in the list. The run's thread only stores its progress (and posts its start
// and end); the GUI thread reads it on a clock control about 30 times a second while
// the run goes, so that neither a fast script nor a window slows the other.
#include <functional>
#include <string>

#include "engine/run_progress.h"
#include "platform/form.h"
#include "platform/form_events.h"
#include "platform/gui_thread.h"
#include "script/script_list.h"

class RunWatch {
 public:
  // The status line's refresh, in milliseconds.
  static constexpr int32_t refresh_ms = 33;
  // On the GUI thread when a run has started, before its progress first shows.
  using RunStarted = std::function<void()>;

  // Listens to `progress` from now on; all must outlive this.
  RunWatch(Form& form, GuiThread& gui, RunProgress& progress, ScriptList& list, RunStarted started);
  void install(FormEvents& events);

 private:
  void run_started();
  void run_ended();
  void show();

  Form& form_;
  GuiThread& gui_;
  RunProgress& progress_;
  ScriptList& list_;
  RunStarted started_;
  std::string shown_text_;
};
