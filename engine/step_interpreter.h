#pragma once
// Runs the script once, row by row, turning each step into injected input or a wait.
// A pass keeps nothing between passes and never changes the list, so two passes may
// run at the same time on different threads, each with its own state.
#include <cstdint>
#include <functional>

#include "engine/input_injector.h"
#include "engine/step_actions.h"
#include "platform/waiter.h"
#include "script/script_list.h"

class StepInterpreter {
 public:
  StepInterpreter(const ScriptList& list, InputInjector& injector, Waiter& waiter);

  // From the first row to the last, as many rows as the list held at the start; each
  // row's code line is read just before it runs. `go_on` is asked before every row:
  // false ends the pass there.
  void run_pass(const std::function<bool()>& go_on);

 private:
  const ScriptList& list_;
  InputInjector& injector_;
  Waiter& waiter_;
};
