#pragma once
// The process-wide state, owned by the composition root and handed by reference to
// whoever needs it.
#include <atomic>

#include "platform/virtual_desktop.h"

struct ProcessState {
  // A run is under way: set and cleared by run control, read by the interpreter
  // (on a hotkey's thread as well as on the GUI thread).
  std::atomic<bool> run_active{false};
  // All monitors' rectangle at start-up (on one monitor, the primary screen), over
  // which absolute moves are scaled, so that a position on a second monitor replays
  // there. Never refreshed: moves keep one scaling for the whole session.
  VirtualDesktop virtual_desktop;
};
