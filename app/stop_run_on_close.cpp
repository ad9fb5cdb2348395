#include "app/stop_run_on_close.h"

void install_stop_run_on_close(FormEvents& events, RunControl& run_control, const std::atomic<bool>& run_active) {
  // A toggle with no run under way would start one. A count run started by the
  // button cannot end between the check and the toggle: it waits on this thread.
  events.on_close([&run_control, &run_active] {
    if (run_active) run_control.toggle();
  });
}
