#include "app/stop_run_on_close.h"

void install_stop_run_on_close(FormEvents& events, RunControl& run_control) {
  events.on_close([&run_control] { run_control.close(); });
}
