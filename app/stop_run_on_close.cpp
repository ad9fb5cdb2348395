/*
 * The close handler stops runs first, then calls `then` when one was given.
 */
#include "app/stop_run_on_close.h"

void install_stop_run_on_close(FormEvents& events, RunControl& run_control, std::function<void()> then) {
  events.on_close([&run_control, then = std::move(then)] {
    run_control.close();
    if (then) then();
  });
}
