/*
 * Checks which mouse, wheel and key events each input-injector call sends to a recording sink,
 * what it waits between them, how absolute moves are scaled over a virtual desktop, and how a
 * cursor walk steps, paces and ends. Most tests use the fixture's shared rig. Table tests build a
 * fresh sink, and sometimes a fresh waiter, for each case, so every case starts with empty
 * records.
 */
#include "engine/input_injector.h"

#include <gtest/gtest.h>

#include <climits>

#include "script/step_codes.h"
#include "tests/engine/injection_rig.h"

namespace {

using R = std::vector<InputRecord>;
namespace F = MouseFlags;

// Inheriting the rig gives each test its clock, stop signal, waiter, sink, 1920 x 1080 desktop and
// injector by name.
class InputInjectorTest : public ::testing::Test, protected InjectionRig {};

struct ButtonCase {
  std::string behaviour;
  int32_t button, action;
  R events;
  std::vector<WaitRecord> waits;
};

TEST_F(InputInjectorTest, MouseButtonSendsTheSequenceOfItsAction) {
  const R left_click{mouse(F::LeftDown), mouse(F::LeftUp)};
  const R right_click{mouse(F::RightDown), mouse(F::RightUp)};
  const R middle_click{mouse(F::MiddleDown), mouse(F::MiddleUp)};
  // Takes its argument by value and appends a second copy, so a click's down and up become down,
  // up, down, up.
  auto twice = [](R r) {
    R out = r;
    out.insert(out.end(), r.begin(), r.end());
    return out;
  };
  // Buttons 0 and 4, and actions 0, 5 and -1, are expected to send nothing and wait for nothing.
  const std::vector<ButtonCase> cases{
      {"left click", MouseButton::Left, MouseAction::Click, left_click, {}},
      {"right click", MouseButton::Right, MouseAction::Click, right_click, {}},
      {"middle click", MouseButton::Middle, MouseAction::Click, middle_click, {}},
      {"left double click sleeps 100 ms", MouseButton::Left, MouseAction::DoubleClick, twice(left_click),
       {{"paced", 100, true}}},
      // More than the system's double-click time between them would make two clicks.
      {"right double click sleeps 100 ms", MouseButton::Right, MouseAction::DoubleClick, twice(right_click),
       {{"paced", 100, true}}},
      {"middle double click sleeps 100 ms", MouseButton::Middle, MouseAction::DoubleClick, twice(middle_click),
       {{"paced", 100, true}}},
      {"left press", MouseButton::Left, MouseAction::Press, {mouse(F::LeftDown)}, {}},
      {"right release", MouseButton::Right, MouseAction::Release, {mouse(F::RightUp)}, {}},
      {"middle press", MouseButton::Middle, MouseAction::Press, {mouse(F::MiddleDown)}, {}},
      {"button 0", 0, MouseAction::Click, {}, {}},
      {"action 0", MouseButton::Left, 0, {}, {}},
      {"button 4", 4, MouseAction::Click, {}, {}},
      {"action 5", MouseButton::Left, 5, {}, {}},
      {"negative action", MouseButton::Right, -1, {}, {}},
  };
  for (const ButtonCase& c : cases) {
    // A fresh waiter and sink per case keep one case's waits and events out of the next. The
    // shared clock does not matter here because no times are checked.
    FakeWaiter w{clock, stop};
    RecordingSink s{clock};
    InputInjector(s, w, desktop).mouse_button(c.button, c.action);
    EXPECT_EQ(s.events(), c.events) << c.behaviour;
    EXPECT_EQ(w.waits(), c.waits) << c.behaviour;
  }
}

TEST_F(InputInjectorTest, TheWheelTurnsOneNotchAnEventAwayOrTowardThePerson) {
  // Each notch is its own wheel event of 120, signed by direction: -3 gives three events of -120,
  // and 0 gives none.
  struct {
    int32_t notches;
    std::vector<InputRecord> events;
  } cases[] = {
      {-3, {wheel(-120), wheel(-120), wheel(-120)}},
      {1, {wheel(120)}},
      {0, {}},
  };
  for (const auto& c : cases) {
    sink.clear();
    injector.mouse_wheel(c.notches);
    EXPECT_EQ(sink.events(), c.events) << c.notches;
  }
  // Both int32_t extremes must be capped at max_wheel_notches events rather than looping billions
  // of times.
  for (int32_t huge : {2147483647, -2147483647 - 1}) {
    sink.clear();
    injector.mouse_wheel(huge);
    EXPECT_EQ(sink.events().size(), size_t{InputInjector::max_wheel_notches}) << "a malformed count does not hang the run";
  }
}

TEST_F(InputInjectorTest, LeftDoubleClickSecondClickComesAfterThePause) {
  injector.mouse_button(MouseButton::Left, MouseAction::DoubleClick);
  // The first click's down and up come at 0 ms. The 100 ms paced wait advances the fake clock, so
  // the second click lands at 100.
  EXPECT_EQ(sink.times(), (std::vector<int64_t>{0, 0, 100, 100}));
}

TEST_F(InputInjectorTest, DoubleClickCutShortByStopSendsNoSecondClick) {
  for (int32_t button : {MouseButton::Left, MouseButton::Right}) {
    stop.clear();
    sink.clear();
    // Raising the stop inside the 100 ms pause must leave only the first click's two events. The
    // stop and sink are reset first because the previous button left the stop raised.
    waiter.during_wait = [&](int32_t) { stop.raise(); };
    injector.mouse_button(button, MouseAction::DoubleClick);
    EXPECT_EQ(sink.events().size(), 2u) << button;
  }
}

struct MoveCase {
  std::string behaviour;
  VirtualDesktop desktop;
  int32_t x, y;
  int32_t nx, ny;
};

TEST_F(InputInjectorTest, AbsoluteMoveNormalisesOverTheVirtualDesktop) {
  // The assertion pins these three flags at 0xC001, so the bare literal used in a later test stays
  // in step with them.
  const uint32_t flags = F::Move | F::Absolute | F::VirtualDesk;
  ASSERT_EQ(flags, 0xC001u);
  const VirtualDesktop full_hd{0, 0, 1920, 1080};
  // Expected values are (x - left) * 65536 / width, rounded up when positive and toward zero when
  // negative. 960 * 65536 / 1920 is 32768. 5 * 65536 / 1080 is 303.4, giving 304. -10 * 65536 /
  // 1920 is -341.3, giving -341. On the two-monitor desktop, 1280 * 65536 / 3200 is 26214.4,
  // giving 26215. On a 1 x 1 desktop, the extreme inputs saturate at the int32_t limits.
  const std::vector<MoveCase> cases{
      {"centre", full_hd, 960, 540, 32768, 32768},
      {"left of the screen rounds towards zero, down rounds up", full_hd, -10, 5, -341, 304},
      {"origin", full_hd, 0, 0, 0, 0},
      {"a value that is not whole rounds up", full_hd, 100, 1, 3414, 61},
      {"last pixel", full_hd, 1919, 1079, 65502, 65476},
      {"past the edge goes past 65536", full_hd, 1920, 1080, 65536, 65536},
      {"second monitor left of the primary", {-1280, 0, 3200, 1080}, -1280, 0, 0, 0},
      {"primary's origin on a two-monitor desktop", {-1280, 0, 3200, 1080}, 0, 540, 26215, 32768},
      {"monitor above", {0, -1024, 1920, 2104}, 100, -1024, 3414, 0},
      {"far-off coordinates saturate", {0, 0, 1, 1}, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN},
  };
  for (const MoveCase& c : cases) {
    RecordingSink s{clock};
    InputInjector(s, waiter, c.desktop).move_cursor_absolute(c.x, c.y);
    EXPECT_EQ(s.events(), (R{mouse(flags, c.nx, c.ny)})) << c.behaviour;
  }
}

// The system puts the cursor on pixel origin + n * size / 65536, rounded down.
TEST_F(InputInjectorTest, EveryPixelOfTheDesktopMapsBackToItself) {
  // One of the three desktops has a negative origin. p walks every column while p % height cycles
  // through the rows.
  for (VirtualDesktop d : {VirtualDesktop{0, 0, 1920, 1080}, VirtualDesktop{0, 0, 1366, 768},
                           VirtualDesktop{-1280, -200, 3200, 1280}}) {
    RecordingSink s{clock};
    InputInjector moves(s, waiter, d);
    for (int32_t p = 0; p < d.width; ++p) moves.move_cursor_absolute(d.left + p, d.top + p % d.height);
    R events = s.events();
    ASSERT_EQ(events.size(), static_cast<size_t>(d.width));
    for (int32_t p = 0; p < d.width; ++p) {
      const InputRecord& e = events[static_cast<size_t>(p)];
      // Mapping back with the rounded-down formula above must return the pixel that was asked for;
      // rounding the forward value up is what makes each pixel survive the trip.
      ASSERT_EQ(static_cast<int64_t>(e.a) * d.width / 65536, p) << d.width;
      ASSERT_EQ(static_cast<int64_t>(e.b) * d.height / 65536, p % d.height) << d.height;
    }
  }
}

TEST_F(InputInjectorTest, AbsoluteMoveReadsTheDesktopAtEveryMove) {
  // Reassigning the rig's desktop after the injector exists must still change the scale: 640 of
  // 1280 and 512 of 1024 both give 32768.
  desktop = {0, 0, 1280, 1024};
  injector.move_cursor_absolute(640, 512);
  EXPECT_EQ(sink.events(), (R{mouse(0xC001, 32768, 32768)}));
}

TEST_F(InputInjectorTest, AbsoluteMoveOnAnEmptyDesktopSendsNothing) {
  // A zero or negative width or height leaves nothing to scale over, so no move is expected.
  for (VirtualDesktop d : {VirtualDesktop{0, 0, 0, 1080}, VirtualDesktop{0, 0, 1920, 0}, VirtualDesktop{0, 0, -5, -5}}) {
    RecordingSink s{clock};
    InputInjector(s, waiter, d).move_cursor_absolute(10, 10);
    EXPECT_TRUE(s.events().empty()) << d.width << "x" << d.height;
  }
}

struct KeyCase {
  std::string behaviour;
  int32_t key_code, action;
  bool extended;
  R events;
};

TEST_F(InputInjectorTest, KeyEventSendsItsActionWithScanCodes) {
  // Extended keys carry flag 1 and key-ups add 2, so an extended tap sends 1 then 3 and a plain
  // tap sends 0 then 2. Codes missing from the sink's table get scan code 0. For 0x141 only 0x41
  // is sent, yet its scan code is 0 even though 65 has one, so the lookup is expected to see the
  // whole code.
  const std::vector<KeyCase> cases{
      {"extended tap", 65, KeyAction::Tap, true, {key(65, 0x1E, 1), key(65, 0x1E, 3)}},
      {"plain tap", 65, KeyAction::Tap, false, {key(65, 0x1E, 0), key(65, 0x1E, 2)}},
      {"down", 17, KeyAction::Down, true, {key(17, 0x1D, 1)}},
      {"up", 16, KeyAction::Up, false, {key(16, 0x2A, 2)}},
      {"a key without scan code goes with 0", 0x5A, KeyAction::Tap, false, {key(0x5A, 0, 0), key(0x5A, 0, 2)}},
      {"code 0 is still sent", 0, KeyAction::Down, true, {key(0, 0, 1)}},
      {"only the low byte reaches the system", 0x141, KeyAction::Down, false, {key(0x41, 0, 0)}},
      {"action 0", 65, 0, true, {}},
      {"action 4", 65, 4, true, {}},
  };
  for (const KeyCase& c : cases) {
    RecordingSink s{clock};
    InputInjector(s, waiter, desktop).key_event(c.key_code, c.action, c.extended);
    EXPECT_EQ(s.events(), c.events) << c.behaviour;
    // Every sent event costs exactly one scan-code lookup: a tap looks up twice, and an unknown
    // action not at all.
    EXPECT_EQ(s.lookups(), static_cast<int>(c.events.size())) << c.behaviour << ": one lookup per event";
  }
}

TEST_F(InputInjectorTest, WalkMovesOnePixelPerAxisAndPausesAfterEveryStep) {
  // The walk first places the cursor where the sink has it. It then steps one pixel on each axis
  // that still differs, to (101, 101), (102, 101) and (103, 101), and places the target once more.
  // The four placements after the first are each followed by a 7 ms pause, so they carry times 0,
  // 7, 14 and 21.
  sink.place_cursor({100, 100});
  injector.walk_cursor(103, 101, 7);
  EXPECT_EQ(sink.events(), (R{cursor(100, 100), cursor(101, 101), cursor(102, 101), cursor(103, 101), cursor(103, 101)}));
  EXPECT_EQ(waiter.waits(), (std::vector<WaitRecord>(4, {"paced", 7, true})));
  EXPECT_EQ(waiter.dispatches(), 4);
  EXPECT_EQ(sink.times(), (std::vector<int64_t>{0, 0, 7, 14, 21}));
}

TEST_F(InputInjectorTest, AFasterWalkMovesSeveralPixelsPerStepWithoutPassingTheTarget) {
  sink.place_cursor({100, 100});
  // The fourth argument lets a step cover up to 3 pixels per axis, clipped at the target: x goes
  // 103, 106, 107, and y reaches 97 in the first step.
  injector.walk_cursor(107, 97, 1, 3);
  EXPECT_EQ(sink.events(), (R{cursor(100, 100), cursor(103, 97), cursor(106, 97), cursor(107, 97), cursor(107, 97)}));
  EXPECT_EQ(waiter.waits().size(), 4u);
}

TEST_F(InputInjectorTest, WalkUpAndLeftIsDiagonalThenStraight) {
  sink.place_cursor({10, 10});
  injector.walk_cursor(7, 9, 1);
  EXPECT_EQ(sink.events(), (R{cursor(10, 10), cursor(9, 9), cursor(8, 9), cursor(7, 9), cursor(7, 9)}));
}

TEST_F(InputInjectorTest, WalkOnTheTargetTakesOneStillStep) {
  sink.place_cursor({50, 60});
  injector.walk_cursor(50, 60, 1);
  // Already on the target, the walk still places the cursor twice and pauses once.
  EXPECT_EQ(sink.events(), (R{cursor(50, 60), cursor(50, 60)}));
  EXPECT_EQ(waiter.waits().size(), 1u);
}

TEST_F(InputInjectorTest, WalkToAnUnreachableTargetEndsWhenTheCursorStopsMoving) {
  sink.place_cursor({2, 5});
  // The sink clamps x at 0, so the third placement repeats (0, 5). A step that leaves the cursor
  // where it was ends the walk long before -3.
  injector.walk_cursor(-3, 5, 1);
  EXPECT_EQ(sink.events(), (R{cursor(2, 5), cursor(1, 5), cursor(0, 5), cursor(0, 5)}));
  EXPECT_EQ(waiter.waits().size(), 3u);

  sink.clear();
  sink.place_cursor({1918, 1077});
  injector.walk_cursor(5000, 1079, 1);  // slides along the bottom edge, then stops at the corner
  R events = sink.events();
  // The diagonal step reaches the last column, the next step moves only y, and the clamped third
  // step repeats (1919, 1079) and ends the walk.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[1], cursor(1919, 1078));
  EXPECT_EQ(events[2], cursor(1919, 1079));
  EXPECT_EQ(events.back(), cursor(1919, 1079));
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(InputInjectorTest, WalkFollowsTheRealCursor) {
  sink.place_cursor({0, 0});
  int waits = 0;
  waiter.during_wait = [&](int32_t) {
    // Moving the cursor during the first pause makes the walk continue from (20, 0) and step back
    // through 19 to 18, because each step reads the real cursor.
    if (++waits == 1) sink.place_cursor({20, 0});
  };
  injector.walk_cursor(18, 0, 1);
  EXPECT_EQ(sink.events(), (R{cursor(0, 0), cursor(1, 0), cursor(19, 0), cursor(18, 0), cursor(18, 0)}));
}

TEST_F(InputInjectorTest, WalkEndsAtOnceOnStop) {
  sink.place_cursor({0, 0});
  int waits = 0;
  waiter.during_wait = [&](int32_t) {
    // A stop raised in the second pause ends the walk without the final placement, and only the
    // first, uninterrupted pause counts a dispatch.
    if (++waits == 2) stop.raise();
  };
  injector.walk_cursor(100, 100, 1);
  EXPECT_EQ(sink.events(), (R{cursor(0, 0), cursor(1, 1), cursor(2, 2)}));
  EXPECT_EQ(waiter.dispatches(), 1);
}

TEST_F(InputInjectorTest, WalkWithAnUnreadableCursorDoesNothing) {
  // With no cursor position to start from, nothing is placed and no pause is taken.
  sink.make_cursor_unreadable();
  injector.walk_cursor(10, 10, 1);
  EXPECT_TRUE(sink.events().empty());
  EXPECT_TRUE(waiter.waits().empty());
}

}  // namespace
