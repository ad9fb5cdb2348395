#include "engine/run_control.h"

#include <algorithm>
#include <utility>

#include "engine/run_control_controls.h"
#include "script/text_to_int.h"

namespace {
constexpr std::string_view start_caption = "开始执行";
constexpr std::string_view stop_caption = "停止执行";
}  // namespace

RunControl::RunControl(Form& form, StepInterpreter& interpreter, std::atomic<bool>& run_active, StopSignal& stop,
                       HeldInputTracker& held, RunProgress& progress)
    : form_(form), interpreter_(interpreter), run_active_(run_active), stop_(stop), held_(held), progress_(progress) {}

void RunControl::install(FormEvents& events) {
  events.on_click(RunControlControls::StartButton, [this] { toggle(); });
  events.on_timer(RunControlControls::Clock, [this] { on_timer_tick(); });
}

void RunControl::toggle(const BeforeFirstPass& before_first_pass) { switch_run(Switch::Toggle, before_first_pass); }

void RunControl::stop() { switch_run(Switch::StopOnly, {}); }

void RunControl::close() { switch_run(Switch::Close, {}); }

void RunControl::start_at_row(int32_t row) { switch_run(Switch::StartOnly, {}, row); }

void RunControl::end_run(RunEnd why) { switch_run(Switch::StopOnly, {}, 0, why); }

void RunControl::switch_run(Switch how, const BeforeFirstPass& before_first_pass, int32_t first_row, RunEnd why) {
  bool starting;
  uint64_t run;  // the one started or stopped
  RunOutcome outcome = RunOutcome::StoppedEarly;  // of the one stopped
  {
    std::lock_guard lock(mutex_);
    if (how == Switch::Close) closed_ = true;
    if ((how == Switch::StopOnly || how == Switch::Close) && !run_active_) return;
    if (how == Switch::StartOnly && run_active_) return;
    starting = !run_active_;
    if (starting && closed_) return;
    if (starting) {
      ++run_;
      mode_ = Mode::None;
      pass_under_way_ = false;
      first_row_ = std::max(first_row, 0);
      stop_.clear();
    }
    run = run_;
    if (starting) {
      run_active_ = true;
      ++changes_;
    } else {
      outcome = outcome_of(why);
      cut_off(run, why);
    }
  }
  if (starting) {
    start_run(run, before_first_pass);
    return;
  }
  show_state();
  tell_end(outcome);
}

// Takes its run's number from the toggle: read again here, it could already be that
// of a later run, whose loop would then run twice.
void RunControl::start_run(uint64_t run, const BeforeFirstPass& before_first_pass) {
  // The mode and its number are read once; changing them during the run changes nothing.
  Mode mode = Mode::None;
  int32_t number = 0;
  const RunPace pace =
      RunPace::from_texts(form_.text(RunControlControls::SpeedBox), form_.text(RunControlControls::VariationBox));
  if (form_.checked(RunControlControls::CountRadio)) {
    mode = Mode::Count;
    number = text_to_int(form_.text(RunControlControls::CountBox));
  } else if (form_.checked(RunControlControls::IntervalRadio)) {
    mode = Mode::Interval;
    number = text_to_int(form_.text(RunControlControls::IntervalBox));
  }
  if (before_first_pass) {
    show_state();  // the run shows at once; its clock starts only afterwards
    before_first_pass();
  }
  {
    std::lock_guard lock(mutex_);
    if (!live(run)) return;  // stopped, and maybe started again, meanwhile
    mode_ = mode;
    interval_ms_ = mode == Mode::Interval ? number : 0;
    pace_ = pace;
    progress_.begin_run(mode == Mode::Count ? std::max(number, 0) : 0);
    ++changes_;
  }
  show_state();
  if (mode != Mode::Count) return;
  for (int32_t i = 0; i < number && live(run); ++i) run_one_pass(run);
  {
    std::lock_guard lock(mutex_);
    // A stop followed by a new start meanwhile leaves the new run alone.
    if (run_ != run || !run_active_) return;
    run_active_ = false;
    progress_.end_run(RunEnd::finished());
    ++changes_;
  }
  held_.end(run);
  show_state();
  tell_end(RunOutcome::Finished);
}

void RunControl::tell_end(RunOutcome outcome) const {
  if (run_ended_) run_ended_(outcome);
}

void RunControl::on_timer_tick() {
  uint64_t run;
  {
    std::lock_guard lock(mutex_);
    if (mode_ != Mode::Interval) return;
    run = run_;
  }
  run_one_pass(run);
}

bool RunControl::live(uint64_t run) const { return run_active_ && run_ == run; }

void RunControl::cut_off(uint64_t run, const RunEnd& why) {
  run_active_ = false;
  // The run's input is cut off and its keys released before its waits wake, so
  // nothing of the step under way can follow the releases. Only now: a woken wait's
  // pass must see the run over when it looks.
  held_.release(run);
  stop_.raise();
  progress_.end_run(why);
  ++changes_;
}

void RunControl::end_run_of(uint64_t run, const RunEnd& why) {
  RunOutcome outcome;
  {
    std::lock_guard lock(mutex_);
    if (!live(run)) return;
    outcome = outcome_of(why);
    cut_off(run, why);
  }
  show_state();
  if (tell_end_) tell_end_(why);
  tell_end(outcome);
}

RunOutcome RunControl::outcome_of(const RunEnd& why) const {
  if (why.why == RunEnd::Why::TimedOut) return RunOutcome::TimedOut;
  // An interval run ends only by a stop.
  if (why.why == RunEnd::Why::Finished || mode_ == Mode::Interval) return RunOutcome::Finished;
  return RunOutcome::StoppedEarly;
}

void RunControl::run_one_pass(uint64_t run) {
  PassPlan plan;
  plan.progress = &progress_;
  {
    std::lock_guard lock(mutex_);
    if (!live(run) || pass_under_way_) return;
    pass_under_way_ = true;
    plan.first_row = std::exchange(first_row_, 0);
    plan.pace = pace_;
  }
  std::optional<RunEnd> end;
  {
    HeldInputTracker::RunScope scope(held_, run);
    end = interpreter_.run_pass([this, run] { return live(run); }, plan);
  }
  {
    std::lock_guard lock(mutex_);
    if (run_ == run) pass_under_way_ = false;
  }
  if (end) end_run_of(run, *end);
}

// Shows the state on the caption and the clock. When toggles from two threads
// overlap, whoever sees a change under its feet shows the state again, so the window
// ends up showing the last one.
void RunControl::show_state() {
  for (;;) {
    uint64_t seen;
    bool active;
    int32_t period;
    {
      std::lock_guard lock(mutex_);
      seen = changes_;
      active = run_active_;
      period = active && mode_ == Mode::Interval ? interval_ms_ : 0;
    }
    form_.set_timer_period(RunControlControls::Clock, period);
    form_.set_text(RunControlControls::StartButton, active ? stop_caption : start_caption);
    std::lock_guard lock(mutex_);
    if (changes_ == seen) return;
  }
}
