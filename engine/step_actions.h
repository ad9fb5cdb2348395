#pragma once
// What each step kind of script/step_kind.h does when a pass reaches one of its rows.
#include <cstdint>

#include "engine/input_injector.h"
#include "engine/run_pace.h"
#include "engine/screen_watch.h"
#include "engine/window_watch.h"
#include "json/json_document.h"
#include "platform/waiter.h"

// The pause after each one-pixel step of a mouse trajectory: a walk of d pixels
// glides in about d milliseconds.
inline constexpr int32_t walk_step_pause_ms = 1;

// What a pass carries from row to row.
struct PassState {
  InputInjector& injector;
  Waiter& waiter;
  // The run's speed and variation: every wait step and walk goes through it.
  WaitPacer& pacer;
  // Where the rows that wait on the screen look; none: they do nothing.
  ScreenWatch* screen = nullptr;
  // Where the rows that follow a window look; none: they do nothing.
  WindowWatch* windows = nullptr;
  // Set by a row whose wait timed out: the run ends there.
  bool timed_out = false;
  // The codes that persist from row to row within one pass; a row changes one only
  // when its word is in the table.
  int32_t button = 0;
  int32_t mouse_action = 0;
  int32_t key_action = 0;
};

// Runs the row parsed into `row`; a row whose keyword is of no kind does nothing.
void run_step(const JsonDocument& row, PassState& pass);
