// The rows that look at the screen, in a pass and in a run: what waits, what moves,
// what a timeout ends and what a malformed row leaves alone. In a run, the wait for a
// window too.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "engine/run_control.h"
#include "engine/step_interpreter.h"
#include "script/code_line.h"
#include "script/screen_step_fields.h"
#include "tests/engine/fake_desktop_windows.h"
#include "tests/engine/fake_screen.h"
#include "tests/engine/injection_rig.h"
#include "tests/support/memory_form.h"

namespace {

using R = std::vector<InputRecord>;
namespace F = MouseFlags;

// A click row placed after each screen row, to show whether and when the pass went on past it.
const std::string click_row = R"(["鼠标按键","左键","单击",""])";
const R left_click{mouse(F::LeftDown), mouse(F::LeftUp)};
// The fake screen's background colour, so a wait for red ends only once the scene paints it.
constexpr uint32_t grey = 0x808080;

std::string colour_row(std::string colour, std::string tolerance = "0", std::string timeout = "0") {
  return CodeLine::build("等待颜色", "30", "40", colour, tolerance, timeout);
}

// Its size and pixels are written into the row by ScreenStepFields, so image_row always describes
// exactly what the scene draws.
const RgbImage image{2, 2, {0x102030, 0x405060, 0x708090, 0xA0B0C0}};
std::string image_row(std::string timeout = "0") {
  return CodeLine::build("查找图片", ScreenStepFields::size_text(image), ScreenStepFields::pixels_text(image), "0",
                         timeout);
}

// Builds on InjectionRig, whose clock, waiter, stop signal, injector and sink the members below
// use. Members are listed screen, watch, then interpreter because that is the order they are built
// in.
struct Rig : InjectionRig {
  explicit Rig(std::vector<std::string> rows) {
    for (const std::string& r : rows) list.append_code_line(r);
  }
  std::optional<RunEnd> run() { return interpreter.run_pass([] { return true; }); }
  // The event of a move row to that point.
  R move_to(int32_t x, int32_t y) {
    // Runs a one-row rig of its own, so the expected move events come from the injector itself
    // rather than being written out by hand.
    Rig other({CodeLine::build("鼠标移动", std::to_string(x), std::to_string(y))});
    other.run();
    return other.sink.events();
  }

  FakeScreen screen{clock, {0, 0, 320, 200}, grey};
  ScreenWatch watch{screen, waiter, stop, clock};
  ScriptList list;
  StepInterpreter interpreter{list, injector, waiter, &watch};
};

TEST(ScreenSteps, AColourWaitHoldsTheNextRowUntilTheColourIsThere) {
  // The colour appears at 0, 100 and 1000 ms of fake time. The click must come at or after that
  // moment and less than one look period later.
  for (int64_t appears_at : {0, 100, 1000}) {
    Rig rig({colour_row("#FF0000", "0", "5000"), click_row});
    int64_t clicked_at = -1;
    rig.screen.scene = [&](int64_t now, FakeScreen& s) { s.paint(30, 40, now >= appears_at ? 0xFF0000 : grey); };
    rig.waiter.during_wait = [&](int32_t) { EXPECT_TRUE(rig.sink.events().empty()) << "a click during the wait"; };
    EXPECT_EQ(rig.run(), std::nullopt);
    EXPECT_EQ(rig.sink.events(), left_click) << appears_at;
    clicked_at = rig.clock.now_ms();
    EXPECT_GE(clicked_at, appears_at);
    EXPECT_LT(clicked_at, appears_at + colour_look_period_ms);
  }
}

TEST(ScreenSteps, AnImageSearchMovesTheCursorToTheCentreOfTheFirstMatch) {
  Rig rig({image_row("1000"), click_row});
  // Nothing is drawn before 50 ms, so the search must look again. The match at (301, 7) wins over
  // the one at (11, 150), and the centre of this 2x2 match is its corner plus one.
  rig.screen.scene = [](int64_t now, FakeScreen& s) {
    if (now < 50) return;
    s.draw(image, 301, 7);
    s.draw(image, 11, 150);
  };
  EXPECT_EQ(rig.run(), std::nullopt);
  R expected = rig.move_to(302, 8);
  expected.insert(expected.end(), left_click.begin(), left_click.end());
  EXPECT_EQ(rig.sink.events(), expected);
}

TEST(ScreenSteps, ATimeoutEndsThePassAtItsRowAndNamesIt) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int32_t row;
  };
  // Nothing is painted, so both waits time out. The row named is the zero-based index of the
  // waiting row, and each click before it gives two events.
  const Case cases[] = {
      {"colour", {click_row, colour_row("#FF0000", "10", "300"), click_row}, 1},
      {"image", {click_row, click_row, image_row("250"), click_row}, 2},
  };
  for (const Case& c : cases) {
    Rig rig(c.rows);
    EXPECT_EQ(rig.run(), RunEnd::timed_out(c.row)) << c.what;
    EXPECT_EQ(rig.sink.events().size(), size_t(c.row) * 2) << "no row after the timeout: " << c.what;
  }
}

TEST(ScreenSteps, MalformedRowsDoNothing) {
  const std::string pixels = ScreenStepFields::pixels_text(image);
  // Each row is wrong in one field, such as a five-digit colour, a tolerance of 256, a negative
  // timeout, pixels that don't fill the size, or a missing timeout. Such a row must neither wait
  // nor capture, and the pass goes on to the click.
  const std::string rows[] = {
      R"(["等待颜色",""])",
      R"(["等待颜色","30","40","#FF000","0","0",""])",
      R"(["等待颜色","30","40","red","0","0",""])",
      R"(["等待颜色","30","40","#FF0000","256","0",""])",
      R"(["等待颜色","30","40","#FF0000","0","-1",""])",
      R"(["等待颜色","x","40","#FF0000","0","0",""])",
      R"(["等待颜色","30","40","#FF0000","0",""])",
      R"(["查找图片","2x2","AAAA","0","0",""])",
      R"(["查找图片","3x2",")" + pixels + R"(","0","0",""])",
      R"(["查找图片","2x2",")" + pixels.substr(1) + R"(=","0","0",""])",
      R"(["查找图片","0x0","","0","0",""])",
      R"(["查找图片","2x2",")" + pixels + R"(","0",""])",
  };
  for (const std::string& row : rows) {
    Rig rig({row, click_row});
    EXPECT_EQ(rig.run(), std::nullopt) << row;
    EXPECT_EQ(rig.sink.events(), left_click) << row;
    EXPECT_TRUE(rig.waiter.waits().empty()) << row;
    EXPECT_TRUE(rig.screen.captures().empty()) << row;
  }
}

class ScreenRunTest : public ::testing::Test {
 protected:
  // The first listener also records whether run_active was still set when the end was told, so the
  // tests can see the run was already over.
  void SetUp() override {
    run.tell_run_end_to([this](const RunEnd& end) {
      told.push_back(end);
      active_when_told = run_active;
    });
    run.on_run_end([this](RunOutcome o) { outcomes.push_back(o); });
  }
  void script(std::vector<std::string> rows) {
    list.clear();
    for (const std::string& r : rows) list.append_code_line(r);
  }

  // Each member is built from those above it, so the order matters. RunControl comes last and ties
  // the form, interpreter, run flag, stop signal, held input and progress together.
  MemoryForm form{main_form()};
  ScriptList list;
  FakeClock clock;
  FakeStopSignal stop;
  FakeWaiter waiter{clock, stop};
  RecordingSink system{clock};
  HeldInputTracker held{system};
  VirtualDesktop desktop{0, 0, 1920, 1080};
  InputInjector injector{held, waiter, desktop};
  FakeScreen screen{clock, {0, 0, 320, 200}, grey};
  ScreenWatch watch{screen, waiter, stop, clock};
  FakeDesktopWindows desktop_windows{clock};
  WindowWatch window_watch{desktop_windows, waiter, stop, clock};
  StepInterpreter interpreter{list, injector, waiter, &watch, &window_watch};
  std::atomic<bool> run_active{false};
  RunProgress progress{[this] { return clock.now_ms(); }};
  RunControl run{form, interpreter, run_active, stop, held, progress};
  std::vector<RunEnd> told;
  std::vector<RunOutcome> outcomes;  // what a run from the command line exits with
  bool active_when_told = true;
};

const std::string hold_shift = R"(["键盘按键","按住","Shift",""])";
const R shift_down_and_up{key(16, 0x2A, 0), key(16, 0x2A, KeyFlags::KeyUp)};

// A window wait for a title that no fake window has, timing out after 200 ms.
const std::string window_row = CodeLine::build("等待窗口", "没有这个窗口", "200");

TEST_F(ScreenRunTest, ATimeoutStopsTheRunAsAStopDoesAndIsToldOnceItIsOver) {
  // Covers count and interval mode with both a colour wait and a window wait; an interval run does
  // its first pass only on a timer tick.
  for (bool interval : {false, true}) {
    for (const std::string& row : {colour_row("#FF0000", "0", "200"), window_row}) {
      system.clear();
      told.clear();
      outcomes.clear();
      script({hold_shift, row, click_row});
      form.set_checked(MainControls::CountRadio, !interval);
      form.set_checked(MainControls::IntervalRadio, interval);
      form.set_text(MainControls::CountBox, "3");
      form.set_text(MainControls::IntervalBox, "1000");
      run.toggle();
      if (interval) run.on_timer_tick();
      // Shift, held by row 0, must be released when the timeout at row 1 ends the run, and the
      // click after it never comes.
      EXPECT_EQ(system.events(), shift_down_and_up) << "one pass, Shift released: " << interval << row;
      EXPECT_EQ(told, std::vector<RunEnd>{RunEnd::timed_out(1)}) << interval << row;
      EXPECT_EQ(outcomes, std::vector<RunOutcome>{RunOutcome::TimedOut}) << interval << row;
      EXPECT_FALSE(active_when_told) << interval << row;
      EXPECT_FALSE(run_active);
      EXPECT_EQ(form.text(MainControls::StartButton), "开始执行");
      EXPECT_EQ(form.timer_period(MainControls::Clock), 0);
      // With the timer period back at 0, a later tick must start nothing.
      run.on_timer_tick();
      EXPECT_EQ(system.events(), shift_down_and_up) << "no tick after the end";
    }
  }
}

TEST_F(ScreenRunTest, AStopDuringAnyWaitEndsItAtOnceAndTellsNothing) {
  // The colour and image rows here have a timeout of 0, yet waiting goes on at least to the fourth
  // wait, where a second toggle stops the run.
  for (const std::string& row : {colour_row("#FF0000"), image_row(), CodeLine::build("等待窗口", "没有这个窗口", "0")}) {
    system.clear();
    script({hold_shift, row, click_row});
    int waits = 0;
    waiter.during_wait = [&](int32_t) {
      if (++waits == 4) run.toggle();
    };
    run.toggle();
    waiter.during_wait = nullptr;
    EXPECT_EQ(waits, 4) << row;
    EXPECT_EQ(system.events(), shift_down_and_up) << row;
    EXPECT_FALSE(run_active);
    // Unlike a timeout, a stop tells no end to the listener.
    EXPECT_TRUE(told.empty());
  }
}

}  // namespace
