#pragma once
// Runs the script once, row by row, turning each step into injected input or a wait.
// A pass keeps nothing between passes and never changes the list, so two passes may
// run at the same time on different threads, each with its own state.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/input_injector.h"
#include "engine/run_end.h"
#include "engine/run_pace.h"
#include "engine/run_progress.h"
#include "engine/screen_watch.h"
#include "engine/step_actions.h"
#include "engine/window_watch.h"
#include "platform/waiter.h"
#include "script/script_list.h"

// What one pass of a run does beyond the script: the row it starts at, the pace of
// its waits and walks, and where it tells which row runs (nowhere when null).
struct PassPlan {
  int32_t first_row = 0;
  RunPace pace;
  RunProgress* progress = nullptr;
};

class StepInterpreter {
 public:
  // Without a screen to look at, the rows that wait on it do nothing; without the
  // desktop's windows, the rows that follow a window.
  StepInterpreter(const ScriptList& list, InputInjector& injector, Waiter& waiter, ScreenWatch* screen = nullptr,
                  WindowWatch* windows = nullptr);

  // From the plan's first row to the last, as many rows as the list held at the start;
  // each row's code line is read just before it runs. `go_on` is asked before every
  // row: false ends the pass there. A row that ends the whole run (a wait for the screen or a window
  // that timed out) ends the pass and says so.
  std::optional<RunEnd> run_pass(const std::function<bool()>& go_on, const PassPlan& plan = {});

 private:
  const ScriptList& list_;
  InputInjector& injector_;
  Waiter& waiter_;
  ScreenWatch* screen_;
  WindowWatch* windows_;
};
