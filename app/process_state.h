#pragma once
// The process-wide state, owned by the composition root and handed by reference to
// whoever needs it.
#include <atomic>
#include <cstdint>

#include "platform/virtual_desktop.h"

struct ProcessState {
  // A run is under way: set and cleared by run control, read by the interpreter
  // (on a hotkey's thread as well as on the GUI thread).
  std::atomic<bool> run_active{false};
  // The primary screen's size at start-up, in pixels; never refreshed, so that
  // absolute mouse moves keep one scaling for the whole session.
  int32_t primary_screen_width = 0;
  int32_t primary_screen_height = 0;
  // All monitors' rectangle at start-up, over which absolute moves are scaled, so
  // that a position on a second monitor replays there.
  VirtualDesktop virtual_desktop;
};
