/*
 * Drives RunControl through an in-memory form, its click and tick events, and fakes for time,
 * stopping and input. The tests check how count and interval runs start, pace and stop, release
 * what they hold, report progress and tell how they ended. Scripts are code rows appended to the
 * script list. Many tests fire form events from inside a fake wait, as the GUI thread would while
 * a pass waits, and some toggle from a second thread.
 */
#include "engine/run_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

#include "app/main_form.h"
#include "tests/engine/fake_waits.h"
#include "tests/engine/recording_sink.h"
#include "tests/support/memory_form.h"
#include "tests/support/memory_form_events.h"

namespace {

using R = std::vector<InputRecord>;
using Captions = std::vector<std::string>;
namespace C = MainControls;
namespace F = MouseFlags;

// clicks() counts this row's left-button press, and taps() counts the A press from tap_a_row.
const std::string click_row = R"(["鼠标按键","左键","单击",""])";
const std::string tap_a_row = R"(["键盘按键","单按","A",""])";
// Splices the milliseconds into the second field of a wait row.
std::string wait_row(int ms) { return R"(["等待时间",")" + std::to_string(ms) + R"(","毫秒",""])"; }
const std::string start_caption = "开始执行";
const std::string stop_caption = "停止执行";

// A run control over fakes, with its clicks and ticks installed.
struct RunRig {
  // Installing only after every member exists lets start-button clicks and clock ticks reach the
  // run control.
  RunRig() { run.install(events); }

  // Members are built in declaration order and later ones refer to earlier ones, so run must stay
  // last. The structured binding in RunControlEnd lists them in this same order.
  MemoryForm form{main_form()};
  MemoryFormEvents events;
  ScriptList list;
  FakeClock clock;
  FakeStopSignal stop;
  FakeWaiter waiter{clock, stop};
  RecordingSink system{clock};
  // Input passes through the held-input tracker on its way to the recording sink, so a stop can
  // release what a run still holds.
  HeldInputTracker held{system};
  VirtualDesktop desktop{0, 0, 1920, 1080};
  InputInjector injector{held, waiter, desktop};
  StepInterpreter interpreter{list, injector, waiter};
  std::atomic<bool> run_active{false};
  // Progress reads the fake clock, so elapsed times follow the fake waits.
  RunProgress progress{[this] { return clock.now_ms(); }};
  RunControl run{form, interpreter, run_active, stop, held, progress};
};

class RunControlTest : public ::testing::Test, protected RunRig {
 protected:

  void script(std::vector<std::string> rows) {
    list.clear();
    for (const std::string& r : rows) list.append_code_line(r);
  }
  // Sets both radios as a pair; tests that want neither checked set them directly.
  void count_mode(std::string count) {
    form.set_checked(C::CountRadio, true);
    form.set_checked(C::IntervalRadio, false);
    form.set_text(C::CountBox, count);
  }
  void interval_mode(std::string interval) {
    form.set_checked(C::CountRadio, false);
    form.set_checked(C::IntervalRadio, true);
    form.set_text(C::IntervalBox, interval);
  }
  int clicks() const {
    int n = 0;
    for (const InputRecord& r : system.events()) n += r == mouse(F::LeftDown);
    return n;
  }
  int taps() const {
    int n = 0;
    for (const InputRecord& r : system.events()) n += r == key(65, 0x1E, 0);
    return n;
  }
  std::string caption() const { return form.text(C::StartButton); }
  Captions captions() const { return form.text_history(C::StartButton); }
  // Returns the captions from index from onward, so a test sees only the changes from its own
  // toggle.
  Captions captions_since(size_t from) const {
    Captions all = captions();
    return Captions(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
  }
  int32_t period() const { return form.timer_period(C::Clock); }

};

TEST_F(RunControlTest, TheFormStartsInCountModeWithOnePass) {
  script({click_row});
  // With no mode set by the test, the form's defaults must give a count run of one pass.
  events.click(C::StartButton);
  EXPECT_EQ(clicks(), 1);
  EXPECT_FALSE(run_active);
  EXPECT_EQ(caption(), start_caption);
}

TEST_F(RunControlTest, CountModeRunsItsPassesInsideTheToggle) {
  // Counts are read leniently: a full-width 3 counts as 3, and 2 times as 2.
  for (auto [count, passes] : std::vector<std::pair<std::string, int>>{{"1", 1}, {"3", 3}, {"３", 3}, {"2 times", 2}}) {
    system.clear();
    script({click_row, wait_row(10)});
    count_mode(count);
    Captions seen_in_waits;
    std::vector<bool> active_in_waits;
    // Every wait sees the stop caption and an active run, so the whole count run happens inside
    // toggle() and the caption flips back only afterwards.
    waiter.during_wait = [&](int32_t) {
      seen_in_waits.push_back(caption());
      active_in_waits.push_back(run_active);
    };
    size_t captions_before = captions().size();
    run.toggle();
    EXPECT_EQ(clicks(), passes) << count;
    EXPECT_EQ(seen_in_waits, Captions(passes, stop_caption)) << count;
    EXPECT_EQ(active_in_waits, std::vector<bool>(passes, true)) << count;
    EXPECT_FALSE(run_active) << count;
    EXPECT_EQ(captions_since(captions_before), (Captions{stop_caption, start_caption}))
        << count;
    EXPECT_EQ(period(), 0) << count;
  }
}

TEST_F(RunControlTest, CountOfZeroOrNoNumberRunsNothing) {
  script({click_row});
  // Zero, empty, letters and a negative count still show the stop caption briefly and then the
  // start caption, with no click.
  for (std::string count : {"0", "", "abc", "-2"}) {
    count_mode(count);
    size_t captions_before = captions().size();
    run.toggle();
    EXPECT_EQ(clicks(), 0) << count;
    EXPECT_FALSE(run_active) << count;
    EXPECT_EQ(captions_since(captions_before), (Captions{stop_caption, start_caption}))
        << count;
  }
}

TEST_F(RunControlTest, AClickDuringTheSecondPassStopsTheRunAtOnce) {
  script({click_row, wait_row(5000), tap_a_row});
  count_mode("3");
  int waits = 0;
  waiter.during_wait = [&](int32_t) {
    if (++waits == 2) events.click(C::StartButton);  // handled inside the wait, as on the GUI thread
  };
  // The first pass's 5000 ms wait completes and advances the clock. The click inside the second
  // pass's wait cuts that wait short, so neither the tap after it nor the third pass runs, and the
  // clock stays at 5000.
  run.toggle();
  EXPECT_EQ(clicks(), 2) << "the third pass does not run";
  EXPECT_EQ(taps(), 1) << "the second pass ends before its next row";
  std::vector<WaitRecord> w = waiter.waits();
  ASSERT_EQ(w.size(), 2u);
  EXPECT_TRUE(w[0].completed);
  EXPECT_FALSE(w[1].completed) << "the stop wakes the wait";
  EXPECT_EQ(clock.now_ms(), 5000);
  EXPECT_FALSE(run_active);
  EXPECT_EQ(caption(), start_caption);
}

TEST_F(RunControlTest, IntervalModeRunsOnePassPerTickUntilStopped) {
  script({click_row});
  interval_mode("2000");
  events.click(C::StartButton);
  EXPECT_EQ(clicks(), 0) << "the first pass waits for the first tick";
  EXPECT_EQ(period(), 2000);
  EXPECT_TRUE(run_active);
  EXPECT_EQ(captions(), (Captions{stop_caption}));
  // Each tick runs one pass; a tick that arrives after the stop runs nothing.
  events.tick(C::Clock);
  events.tick(C::Clock);
  EXPECT_EQ(clicks(), 2);
  events.click(C::StartButton);
  EXPECT_EQ(period(), 0);
  EXPECT_FALSE(run_active);
  EXPECT_EQ(caption(), start_caption);
  events.tick(C::Clock);  // a tick already on its way
  EXPECT_EQ(clicks(), 2);
}

TEST_F(RunControlTest, AnIntervalThatIsNoNumberStartsNothingUntilTheNextToggle) {
  script({click_row});
  // An empty, zero, negative or non-numeric interval leaves the run active with the stop caption
  // but sets no clock, so only the next toggle ends it.
  for (std::string interval : {"", "0", "-100", "x"}) {
    interval_mode(interval);
    run.toggle();
    EXPECT_EQ(period(), 0) << interval;
    EXPECT_TRUE(run_active) << interval;
    EXPECT_EQ(caption(), stop_caption) << interval;
    run.toggle();
    EXPECT_FALSE(run_active) << interval;
    EXPECT_EQ(caption(), start_caption) << interval;
  }
  EXPECT_EQ(clicks(), 0);
}

TEST_F(RunControlTest, NoRadioCheckedKeepsTheRunActiveWithNothingToRun) {
  script({click_row});
  // With neither radio checked, a toggle still marks the run active, and ticks find nothing to
  // run.
  form.set_checked(C::CountRadio, false);
  form.set_checked(C::IntervalRadio, false);
  run.toggle();
  EXPECT_TRUE(run_active);
  EXPECT_EQ(caption(), stop_caption);
  events.tick(C::Clock);
  EXPECT_EQ(clicks(), 0);
  run.toggle();
  EXPECT_FALSE(run_active);
  EXPECT_EQ(caption(), start_caption);
}

TEST_F(RunControlTest, ChangingTheRadioDuringARunChangesNothing) {
  script({click_row});
  interval_mode("500");
  run.toggle();
  // The mode is read once, when the run starts. Switching to count during an interval run keeps
  // the 500 ms clock, and switching to interval inside a count run's wait still gives three passes
  // and no clock.
  count_mode("3");
  events.tick(C::Clock);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(period(), 500);
  run.toggle();

  system.clear();
  script({click_row, wait_row(10)});
  count_mode("3");
  waiter.during_wait = [&](int32_t) { interval_mode("100"); };
  run.toggle();
  EXPECT_EQ(clicks(), 3);
  EXPECT_EQ(period(), 0);
  EXPECT_FALSE(run_active);
}

TEST_F(RunControlTest, ATickDuringAPassOfTheRunIsSkipped) {
  script({wait_row(3000), click_row});
  interval_mode("1000");
  run.toggle();
  int nested = 0;
  waiter.during_wait = [&](int32_t) {
    // Ticks delivered while the pass waits its 3000 ms must not start a nested pass, so only one
    // wait is recorded.
    if (nested++ < 3) events.tick(C::Clock);  // ticks dispatched inside the pass's wait
  };
  events.tick(C::Clock);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(waiter.waits().size(), 1u) << "no pass nested in the wait";
  waiter.during_wait = nullptr;
  events.tick(C::Clock);
  EXPECT_EQ(clicks(), 2) << "the next tick after the pass runs again";
}

TEST_F(RunControlTest, AStopReleasesWhatTheRunHolds) {
  // The stop inside the long wait releases Ctrl and then the left button. The wait ends at once,
  // leaving the clock at 0.
  script({R"(["键盘按键","按住","Ctrl",""])", R"(["鼠标按键","左键","按下",""])", wait_row(60000),
          R"(["键盘按键","松开","Ctrl",""])"});
  count_mode("1");
  waiter.during_wait = [&](int32_t) { events.click(C::StartButton); };
  run.toggle();
  EXPECT_EQ(system.events(), (R{key(17, 0x1D, 0), mouse(F::LeftDown), key(17, 0x1D, 2), mouse(F::LeftUp)}));
  EXPECT_EQ(clock.now_ms(), 0);
}

TEST_F(RunControlTest, StopEndsARunUnderWayAndStartsNone) {
  script({R"(["键盘按键","按住","A",""])", wait_row(60000), click_row});
  count_mode("3");
  // A stop with no run under way does nothing. A stop inside the wait releases the held A and ends
  // the run before the click row.
  run.stop();
  EXPECT_FALSE(run_active);
  EXPECT_TRUE(system.events().empty());
  waiter.during_wait = [&](int32_t) { run.stop(); };
  run.toggle();
  EXPECT_EQ(system.events(), (R{key(65, 0x1E, 0), key(65, 0x1E, 2)}));
  EXPECT_FALSE(run_active);
  EXPECT_EQ(caption(), start_caption);
  run.stop();
  EXPECT_FALSE(run_active);
}

TEST_F(RunControlTest, AStopBetweenTicksReleasesAtOnce) {
  script({R"(["键盘按键","按住","A",""])"});
  interval_mode("1000");
  run.toggle();
  // After the tick holds A the run sits between passes, and the stopping toggle releases A at
  // once.
  events.tick(C::Clock);
  EXPECT_EQ(system.events(), (R{key(65, 0x1E, 0)}));
  run.toggle();
  EXPECT_EQ(system.events(), (R{key(65, 0x1E, 0), key(65, 0x1E, 2)}));
}

TEST_F(RunControlTest, ARunThatEndsByItselfLeavesHeldKeysAndTheNextRunDoesNotReleaseThem) {
  script({R"(["键盘按键","按住","A",""])"});
  count_mode("2");
  run.toggle();
  // A count run that ends by itself releases nothing, so A goes down twice and never up. A later
  // run stopped mid-wait does not release it either.
  EXPECT_EQ(system.events(), (R{key(65, 0x1E, 0), key(65, 0x1E, 0)}));
  system.clear();
  script({wait_row(60000)});
  count_mode("1");
  waiter.during_wait = [&](int32_t) { run.toggle(); };
  run.toggle();
  EXPECT_TRUE(system.events().empty());
}

TEST_F(RunControlTest, AStoppedPassEndingAfterARestartLeavesTheNewRunsKeysHeld) {
  script({wait_row(60000), R"(["键盘按键","按住","Shift",""])"});
  count_mode("1");
  int waits = 0;
  waiter.during_wait = [&](int32_t) {
    // Only the first wait acts; later waits, including the new run's, do nothing.
    if (++waits > 1) return;
    // Inside the first pass's wait, as on the GUI thread: stop, start an interval
    // run, and its first tick holds Shift.
    events.click(C::StartButton);
    interval_mode("1000");
    events.click(C::StartButton);
    events.tick(C::Clock);
  };
  run.toggle();
  EXPECT_EQ(system.events(), (R{key(16, 0x2A, 0)})) << "the stopped pass's end releases nothing of the new run";
  EXPECT_TRUE(run_active);
  run.toggle();
  EXPECT_EQ(system.events(), (R{key(16, 0x2A, 0), key(16, 0x2A, 2)})) << "the new run's own stop does";
}

TEST_F(RunControlTest, ARunAfterAStopWaitsItsFullTime) {
  script({wait_row(100)});
  // The earlier stop must not carry into the next run, so the count run's 100 ms wait completes in
  // full.
  interval_mode("50");
  run.toggle();
  run.toggle();
  count_mode("1");
  run.toggle();
  EXPECT_EQ(waiter.waits(), (std::vector<WaitRecord>{{"paced", 100, true}}));
}

TEST_F(RunControlTest, AStopFromAnotherThreadWakesTheWaitOfACountRun) {
  script({wait_row(60000), click_row});
  count_mode("5");
  // block_from_ms makes the 60000 ms wait block the hotkey thread, and the promise tells the main
  // thread the run is inside that wait. The main thread's toggle must then wake the wait and end
  // the run, leaving one wait and no click.
  waiter.block_from_ms = 60000;
  std::promise<void> waiting;
  waiter.during_wait = [&](int32_t) { waiting.set_value(); };
  std::thread hotkey([&] { run.toggle(); });
  waiting.get_future().wait();
  EXPECT_EQ(caption(), stop_caption);
  run.toggle();  // the button, on "the GUI thread"
  hotkey.join();
  EXPECT_EQ(clicks(), 0);
  EXPECT_FALSE(run_active);
  EXPECT_EQ(caption(), start_caption);
  EXPECT_EQ(waiter.waits().size(), 1u);
}

TEST_F(RunControlTest, APassOfAStoppedRunDoesNotGoOnInTheNextRun) {
  script({wait_row(60000), click_row});
  count_mode("5");
  waiter.block_from_ms = 60000;
  std::promise<void> waiting, restarted;
  waiter.during_wait = [&](int32_t) { waiting.set_value(); };
  // after_block holds the woken old pass until a new run has started, so the test checks that the
  // old pass neither clicks for the new run nor ends it.
  waiter.after_block = [&] { restarted.get_future().wait(); };
  std::thread hotkey([&] { run.toggle(); });
  waiting.get_future().wait();
  run.toggle();
  form.set_checked(C::CountRadio, false);  // the new run has nothing to run
  run.toggle();
  restarted.set_value();
  hotkey.join();
  EXPECT_EQ(clicks(), 0);
  EXPECT_TRUE(run_active) << "the old run's end leaves the new run alone";
  EXPECT_EQ(caption(), stop_caption);
}

TEST_F(RunControlTest, OverlappingTogglesFromTwoThreadsLeaveAConsistentWindow) {
  script({click_row});
  interval_mode("40");
  auto toggler = [&] {
    // Two threads toggle 2000 times each, 4000 in all. The run must end inactive with caption and
    // clock agreeing, and one more toggle must still start an interval run at 40.
    for (int i = 0; i < 2000; ++i) run.toggle();
  };
  std::thread a(toggler), b(toggler);
  a.join();
  b.join();
  EXPECT_FALSE(run_active) << "an even number of toggles";
  EXPECT_EQ(caption(), start_caption);
  EXPECT_EQ(period(), 0);
  run.toggle();
  EXPECT_EQ(caption(), stop_caption);
  EXPECT_EQ(period(), 40);
}

TEST_F(RunControlTest, WhatRunsBeforeTheFirstPassSeesTheRunShownAndNoInputYet) {
  script({click_row});
  for (std::string mode : {"count", "interval"}) {
    system.clear();
    if (mode == "count") count_mode("2");
    else interval_mode("50");
    std::string caption_then;
    size_t events_then = 99;
    int32_t period_then = -1;
    // The callback passed to toggle runs after the stop caption shows and before any input, while
    // the interval clock is still unset.
    run.toggle([&] {
      caption_then = caption();
      events_then = system.events().size();
      period_then = period();
    });
    EXPECT_EQ(caption_then, stop_caption) << mode;
    EXPECT_EQ(events_then, 0u) << mode;
    EXPECT_EQ(period_then, 0) << mode << ": the clock starts only afterwards";
    if (mode == "count") EXPECT_EQ(clicks(), 2);
    else EXPECT_EQ(period(), 50);
    if (run_active) run.toggle();
  }
}

TEST_F(RunControlTest, AStopBeforeTheFirstPassRunsNothing) {
  script({click_row});
  for (std::string mode : {"count", "interval"}) {
    system.clear();
    if (mode == "count") count_mode("3");
    else interval_mode("50");
    // A click inside that callback stops the run before its first pass: no click, no clock, and a
    // later tick runs nothing.
    run.toggle([&] { events.click(C::StartButton); });
    EXPECT_FALSE(run_active) << mode;
    EXPECT_EQ(clicks(), 0) << mode;
    EXPECT_EQ(caption(), start_caption) << mode;
    EXPECT_EQ(period(), 0) << mode << ": no clock for a stopped interval run";
    events.tick(C::Clock);
    EXPECT_EQ(clicks(), 0) << mode;
  }
}

TEST_F(RunControlTest, KeysARunLeftHeldAreNoLongerItsOwnOnceItEndedByItself) {
  script({R"(["键盘按键","按住","A",""])"});
  count_mode("1");
  run.toggle();
  EXPECT_FALSE(run_active);
  // After two calls to take_own_keys, a third must no longer report A as the run's own, while
  // held_keys still shows it down.
  held.take_own_keys();
  held.take_own_keys();
  EXPECT_FALSE(held.take_own_keys().held[65]) << "the hotkeys read it as the person makes it";
  EXPECT_TRUE(held.held_keys()[65]) << "and it stays held";
}

// The rows a run went through, in order, from the progress it reports in its waits.
TEST_F(RunControlTest, StartingAtARowSkipsTheRowsAboveInTheFirstPassOnly) {
  // Each wait row makes its row visible in the progress snapshot taken during its wait.
  script({wait_row(1), wait_row(2), wait_row(3)});
  std::vector<int32_t> rows_seen;
  waiter.during_wait = [&](int32_t) { rows_seen.push_back(progress.snapshot().row); };

  count_mode("2");
  // Starting at row 1 skips row 0 in the first pass only, giving rows 1, 2 and then 0, 1, 2.
  run.start_at_row(1);
  EXPECT_EQ(rows_seen, (std::vector<int32_t>{1, 2, 0, 1, 2})) << "count mode";
  EXPECT_FALSE(run_active);

  rows_seen.clear();
  interval_mode("1000");
  // An interval run started at row 2 skips the rows above only on its first tick. A start_at_row
  // during the run is ignored, and a start past the last row runs nothing.
  run.start_at_row(2);
  events.tick(C::Clock);
  events.tick(C::Clock);
  run.start_at_row(1);  // during a run: nothing
  events.tick(C::Clock);
  EXPECT_EQ(rows_seen, (std::vector<int32_t>{2, 0, 1, 2, 0, 1, 2})) << "interval mode";
  run.toggle();
  EXPECT_FALSE(run_active);

  rows_seen.clear();
  count_mode("1");
  run.toggle();
  EXPECT_EQ(rows_seen, (std::vector<int32_t>{0, 1, 2})) << "the next run starts at the top";
  run.start_at_row(7);
  EXPECT_TRUE(rows_seen.size() == 3 && !run_active) << "a row below the last runs nothing";
}

TEST_F(RunControlTest, TheProgressFollowsThePassesAndRowsAndKeepsHowTheRunEnded) {
  script({wait_row(10), wait_row(20)});
  std::vector<RunSnapshot> seen;
  waiter.during_wait = [&](int32_t) { seen.push_back(progress.snapshot()); };
  count_mode("2");
  run.toggle();
  // Passes count from 1 and rows from 0. In the last wait elapsed_ms is 10 + 20 + 10 = 40; after
  // the run it is 60, with the end recorded as finished.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ((std::vector<int32_t>{seen[0].pass, seen[1].pass, seen[2].pass, seen[3].pass}),
            (std::vector<int32_t>{1, 1, 2, 2}));
  EXPECT_EQ((std::vector<int32_t>{seen[0].row, seen[1].row, seen[2].row, seen[3].row}),
            (std::vector<int32_t>{0, 1, 0, 1}));
  EXPECT_EQ(seen[3].passes, 2);
  EXPECT_EQ(seen[3].rows, 2);
  EXPECT_EQ(seen[3].elapsed_ms, 40) << "the waits before it, on the run's clock";
  EXPECT_FALSE(progress.snapshot().running);
  EXPECT_EQ(progress.snapshot().end, RunEnd::finished());
  EXPECT_EQ(progress.snapshot().elapsed_ms, 60);

  waiter.during_wait = [&](int32_t) { run.toggle(); };
  run.toggle();
  EXPECT_EQ(progress.snapshot().end, RunEnd::stopped()) << "stopped by the button";

  // Ending the run as timed out from inside the wait at row 1 stops it before the click row and
  // records that row.
  waiter.during_wait = [&](int32_t) { run.end_run(RunEnd::timed_out(progress.snapshot().row)); };
  script({wait_row(10), wait_row(20), click_row});
  run.start_at_row(1);
  EXPECT_FALSE(run_active);
  EXPECT_EQ(caption(), start_caption);
  EXPECT_EQ(clicks(), 0) << "the run ended at the row that gave up";
  EXPECT_EQ(progress.snapshot().end, RunEnd::timed_out(1));

  waiter.during_wait = {};
  interval_mode("1000");
  run.toggle();
  EXPECT_TRUE(progress.snapshot().running);
  EXPECT_EQ(progress.snapshot().passes, 0) << "an interval run has no number of passes";
  run.toggle();
  EXPECT_EQ(progress.snapshot().end, RunEnd::stopped());
}

TEST_F(RunControlTest, TheSpeedAndVariationBoxesPaceTheWaitsOfTheRun) {
  script({wait_row(1000), wait_row(3)});
  struct Case {
    const char* speed;
    const char* variation;
    std::vector<int32_t> waits;
  };
  // Waits are divided by the speed and rounded: 1000 / 2 = 500, and 3 / 2 = 1.5 gives 2, while 0.5
  // doubles them. Empty boxes act as speed 1 with no variation. A speed of 20 is expected to give
  // 100 and 0, not 50 and 0.
  const std::vector<Case> cases = {
      {"1", "0", {1000, 3}},
      {"", "", {1000, 3}},
      {"2", "0", {500, 2}},
      {"0.5", "0", {2000, 6}},
      {"20", "0", {100, 0}},
  };
  for (const Case& c : cases) {
    form.set_text(C::SpeedBox, c.speed);
    form.set_text(C::VariationBox, c.variation);
    size_t before = waiter.waits().size();
    run.toggle();
    std::vector<int32_t> waits;
    for (size_t i = before; i < waiter.waits().size(); ++i) waits.push_back(waiter.waits()[i].ms);
    EXPECT_EQ(waits, c.waits) << c.speed << " " << c.variation;
  }
  form.set_text(C::SpeedBox, "1");
  form.set_text(C::VariationBox, "50");
  count_mode("200");
  size_t before = waiter.waits().size();
  run.toggle();
  std::vector<int32_t> long_waits;
  // Each pass has two waits, so stepping by 2 picks the 1000 ms ones. With variation 50 each must
  // fall between 500 and 1500, and a spread above 500 over 200 passes shows every wait is drawn
  // afresh.
  for (size_t i = before; i < waiter.waits().size(); i += 2) long_waits.push_back(waiter.waits()[i].ms);
  auto [least, most] = std::minmax_element(long_waits.begin(), long_waits.end());
  EXPECT_GE(*least, 500);
  EXPECT_LE(*most, 1500);
  EXPECT_LT(*most - *least, 1001);
  EXPECT_GT(*most - *least, 500) << "each wait drawn afresh";
}

}  // namespace

// Each run tells once how it ended: a count run by doing all its passes or by a stop
// before the last one ended; an interval run only by a stop, which is its finish.
TEST(RunControlEnd, EachRunTellsOnceHowItEnded) {
  struct Case {
    const char* name;
    bool interval;
    std::string number;
    int stop_in_wait;  // a click inside this wait (from 1); 0 for none
    std::vector<RunOutcome> told;
  };
  // A count of 0 still reports finished, a stop in the last pass reports stopped early, and a
  // stopped interval run reports finished.
  const Case cases[] = {
      {"count run to its end", false, "3", 0, {RunOutcome::Finished}},
      {"count of none", false, "0", 0, {RunOutcome::Finished}},
      {"stopped in the second pass", false, "3", 2, {RunOutcome::StoppedEarly}},
      {"stopped in the last pass", false, "3", 3, {RunOutcome::StoppedEarly}},
      {"interval run stopped", true, "1000", 2, {RunOutcome::Finished}},
  };
  for (const Case& c : cases) {
    // Each case builds its own rig, so the outcome callback, clock and held input start fresh.
    RunRig rig;
    // The names bind the rig's members in declaration order, which must match RunRig.
    auto& [form, events, list, clock, stop, waiter, system, held, desktop, injector, interpreter, run_active,
           progress, run] = rig;
    list.append_code_line(wait_row(100));
    std::vector<RunOutcome> told;
    run.on_run_end([&](RunOutcome o) {
      // The outcome must arrive only after the start caption is back.
      EXPECT_EQ(form.text(C::StartButton), start_caption) << c.name << ": told once the end shows";
      told.push_back(o);
    });
    form.set_checked(C::CountRadio, !c.interval);
    form.set_checked(C::IntervalRadio, c.interval);
    form.set_text(c.interval ? C::IntervalBox : C::CountBox, c.number);
    int waits = 0;
    waiter.during_wait = [&](int32_t) {
      if (++waits == c.stop_in_wait) events.click(C::StartButton);
    };
    events.click(C::StartButton);
    // An interval run needs ticks for its passes; the click in the second wait stops it during the
    // second tick.
    for (int tick = 0; c.interval && tick < 3; ++tick) events.tick(C::Clock);
    run.close();  // a run already over is not told again
    EXPECT_EQ(told, c.told) << c.name;
  }
}
