#pragma once
// Closing the main window stops a run that is under way, and any that a hotkey would
// start a moment later, so that the program ends at once with nothing held, instead
// of replaying into other windows until a count run's passes are done.
#include <functional>

#include "engine/run_control.h"
#include "platform/form_events.h"

// `then` runs after the stop, while the window is still there.
void install_stop_run_on_close(FormEvents& events, RunControl& run_control, std::function<void()> then = {});
