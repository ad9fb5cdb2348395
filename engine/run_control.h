#pragma once
// Starts and stops the execution of the script: the start button and the start/stop
// hotkey both toggle. A run is in count mode ("执行": n passes back to back, inside
// the toggle's call, on the thread that toggled) or interval mode ("间隔": one pass
// per tick of the clock control, on the GUI thread, until stopped), fixed when the run
// starts. Toggles are safe from any thread.
//
// The run's speed and variation come from their boxes when it starts; its progress
// and how it ended go to `progress`.
//
// A stop takes effect at once: nothing more of the run's input goes out, not even
// the rest of the step under way; every key and button the run pressed and did not
// release is released; the waits in progress wake and the pass ends before its next
// row. A run that ends by itself leaves held keys as the script left them.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "engine/held_input_tracker.h"
#include "engine/run_end.h"
#include "engine/run_outcome.h"
#include "engine/run_pace.h"
#include "engine/run_progress.h"
#include "engine/step_interpreter.h"
#include "platform/form.h"
#include "platform/form_events.h"
#include "platform/stop_signal.h"

class RunControl {
 public:
  RunControl(Form& form, StepInterpreter& interpreter, std::atomic<bool>& run_active, StopSignal& stop,
             HeldInputTracker& held, RunProgress& progress);

  // The start button's click and the clock control's tick.
  void install(FormEvents& events);

  // Runs before the first pass of a run that a toggle starts, on the toggling
  // thread, with the caption already showing the run; a stop meanwhile still stops.
  using BeforeFirstPass = std::function<void()>;

  void toggle(const BeforeFirstPass& before_first_pass = {});
  // Told once per run, on the thread that ended it, after the caption shows the end.
  // Set before the first run.
  using RunEnded = std::function<void(RunOutcome)>;
  void on_run_end(RunEnded ended) { run_ended_ = std::move(ended); }
  // Stops a run under way and does nothing otherwise: for a caller that must not
  // start a run when the one it saw has just ended by itself.
  void stop();
  // Starts a run whose first pass begins at `row` (later ones at the top); nothing
  // while a run is under way.
  void start_at_row(int32_t row);
  // Stops a run under way as stop() does, telling why (a step that gave up).
  void end_run(RunEnd why);
  // Stops a run under way and starts none from now on: the window is going, and a
  // toggle that comes late (from a hotkey's thread) must not start a run that nobody
  // can see or stop.
  void close();
  // One pass of an interval run; a tick that comes while a pass of the run is still
  // under way (inside its waits) is skipped.
  void on_timer_tick();
  // Where a run that a step ended (a wait that timed out) is told, on the thread of
  // the pass, once the run is over and the state shown.
  void tell_run_end_to(std::function<void(const RunEnd&)> tell) { tell_end_ = std::move(tell); }

 private:
  enum class Mode { None, Count, Interval };
  enum class Switch { Toggle, StartOnly, StopOnly, Close };

  void switch_run(Switch how, const BeforeFirstPass& before_first_pass, int32_t first_row = 0,
                  RunEnd why = RunEnd::stopped());

  void start_run(uint64_t run, const BeforeFirstPass& before_first_pass);
  bool live(uint64_t run) const;
  // Nothing when a pass of this run is already under way or the run has ended.
  void run_one_pass(uint64_t run);
  // Stops the run as a stop does, when it is still the one under way.
  void end_run_of(uint64_t run, const RunEnd& why);
  // Under the lock: the run is over, its held input released and its waits woken.
  void cut_off(uint64_t run, const RunEnd& why);
  void show_state();
  void tell_end(RunOutcome outcome) const;
  // Under the lock: what the end of the run under way means to whoever waits for it.
  RunOutcome outcome_of(const RunEnd& why) const;

  Form& form_;
  StepInterpreter& interpreter_;
  std::atomic<bool>& run_active_;
  StopSignal& stop_;
  HeldInputTracker& held_;
  RunProgress& progress_;
  std::function<void(const RunEnd&)> tell_end_;
  RunEnded run_ended_;

  // Guards the state below; never held while calling the form or a pass, since the
  // form may hand its calls to the GUI thread and wait for them. A stop releases the
  // held input under it, which takes only the tracker's own lock.
  std::mutex mutex_;
  std::atomic<uint64_t> run_{0};  // the latest run's number, read by passes without the lock
  Mode mode_ = Mode::None;
  int32_t interval_ms_ = 0;
  RunPace pace_;
  int32_t first_row_ = 0;  // where the run's next pass starts: only its first starts below the top
  bool pass_under_way_ = false;
  bool closed_ = false;
  uint64_t changes_ = 0;  // counts the changes that the caption and the clock show
};
