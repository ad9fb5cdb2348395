/*
 * Drives a Win32InputHook with synthetic keyboard and mouse input and checks what its callback
 * hands over. The fixture's start gives the hook a callback that appends each HookedInput to one
 * vector under a mutex. events copies that vector under the same lock. wait_for handles this
 * thread's messages until enough events have come or three seconds pass. Input sent with
 * own_input_marker as its extra info must come back flagged own_injection. Clicks and wheel turns
 * over a RecorderWindow of the test must come back flagged over_own_window.
 */
#include "platform/win32/win32_input_hook.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <vector>

#include "platform/win32/own_input_marker.h"
#include "testkit/recorder_window_win.h"
#include "tests/support/message_pump_win.h"

namespace {

using namespace std::chrono_literals;
using Kind = HookedInput::Kind;

class RecordingHookWin : public ::testing::Test {
 protected:
  // Stops the hook after every test, including one that an ASSERT ended early, so the next test
  // begins with no hook installed by this one.
  void TearDown() override { hook.stop(); }

  bool start() {
    // Every start appends to the same seen vector and nothing clears it in between, so events from
    // before a stop stay at the front after a restart.
    return hook.start([this](const HookedInput& e) {
      std::lock_guard lock(mutex);
      seen.push_back(e);
    });
  }
  // Returns a copy taken under the lock, so the test can index it while the callback keeps
  // appending.
  std::vector<HookedInput> events() {
    std::lock_guard lock(mutex);
    return seen;
  }
  // Uses pump_until so this thread's messages are handled while waiting; gives false if fewer than
  // count events arrive within three seconds.
  bool wait_for(size_t count) {
    return pump_until([&] { return events().size() >= count; }, 3s);
  }

  Win32InputHook hook;
  std::mutex mutex;
  std::vector<HookedInput> seen;
};

TEST_F(RecordingHookWin, KeysComeInOrderWithTheirCodesAndWhoSentThem) {
  ASSERT_TRUE(start());
  // The A pair carries no extra info and must come back with own_injection false; the Ctrl pair
  // carries own_input_marker and must come back true.
  keybd_event('A', 0, 0, 0);
  keybd_event('A', 0, KEYEVENTF_KEYUP, 0);
  keybd_event(VK_LCONTROL, 0, 0, own_input_marker);
  keybd_event(VK_LCONTROL, 0, KEYEVENTF_KEYUP, own_input_marker);
  ASSERT_TRUE(wait_for(4));
  std::vector<HookedInput> e = events();
  ASSERT_EQ(e.size(), 4u);
  const struct {
    Kind kind;
    int32_t code;
    bool own;
  } expected[] = {{Kind::KeyDown, 'A', false}, {Kind::KeyUp, 'A', false}, {Kind::KeyDown, VK_LCONTROL, true},
                  {Kind::KeyUp, VK_LCONTROL, true}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(e[i].kind, expected[i].kind) << i;
    EXPECT_EQ(e[i].code, expected[i].code) << i;
    EXPECT_EQ(e[i].own_injection, expected[i].own) << i;
    // Times are only required not to go backwards, checked from the second event on.
    if (i) {
      EXPECT_GE(e[i].time_ms, e[i - 1].time_ms) << i;
    }
  }
}

TEST_F(RecordingHookWin, ClicksComeWithTheirPointAndWhetherTheyFellOnTheProgramsWindow) {
  // Placed so that the later points 250,180 and 260,190 fall on it, as over_own_window true for
  // e[0] expects, while 1100,900 does not.
  RecorderWindow own(200, 150, 300, 200);
  // Lets the new window appear before the hook starts and any input is sent.
  pump_for(200ms);
  ASSERT_TRUE(start());
  SetCursorPos(250, 180);
  mouse_event(MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0);
  mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
  SetCursorPos(260, 190);
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, own_input_marker);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, own_input_marker);
  SetCursorPos(1100, 900);  // on no window of this process
  mouse_event(MOUSEEVENTF_MIDDLEDOWN, 0, 0, 0, 0);
  mouse_event(MOUSEEVENTF_MIDDLEUP, 0, 0, 0, 0);
  ASSERT_TRUE(wait_for(6));
  std::vector<HookedInput> e = events();
  ASSERT_EQ(e.size(), 6u) << "moves are not recorded";
  // Three clicks give six events, since the SetCursorPos moves give none; the codes the test
  // expects are 1 for left, 2 for right and 3 for middle, and e[4] is the middle press outside the
  // window.
  EXPECT_EQ(e[4].code, 3);
  EXPECT_EQ(e[4].point, (ScreenPoint{1100, 900}));
  EXPECT_FALSE(e[4].over_own_window);
  EXPECT_FALSE(e[5].own_injection);
  EXPECT_EQ(e[0].kind, Kind::MouseDown);
  EXPECT_EQ(e[0].code, 2);
  EXPECT_EQ(e[0].point, (ScreenPoint{250, 180}));
  EXPECT_TRUE(e[0].over_own_window);
  EXPECT_FALSE(e[0].own_injection);
  EXPECT_EQ(e[1].kind, Kind::MouseUp);
  EXPECT_EQ(e[2].code, 1);
  EXPECT_EQ(e[3].point, (ScreenPoint{260, 190}));
  EXPECT_TRUE(e[3].own_injection);
}

TEST_F(RecordingHookWin, TheWheelComesWithItsTurnAndPoint) {
  RecorderWindow own(200, 150, 300, 200);
  pump_for(200ms);
  ASSERT_TRUE(start());
  SetCursorPos(1100, 900);  // on no window of this process
  // A turn toward the person is a negative mouseData, cast because the parameter is an unsigned
  // DWORD; with WHEEL_DELTA 120 it must come back as code -120.
  mouse_event(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(-WHEEL_DELTA), 0);
  SetCursorPos(250, 180);
  // Two notches away: 2 * 120 = 240, expected as e[1].code, over the window this time.
  mouse_event(MOUSEEVENTF_WHEEL, 0, 0, 2 * WHEEL_DELTA, 0);
  ASSERT_TRUE(wait_for(2));
  std::vector<HookedInput> e = events();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].kind, Kind::Wheel);
  EXPECT_EQ(e[0].code, -120) << "toward the person";
  EXPECT_EQ(e[0].point, (ScreenPoint{1100, 900}));
  EXPECT_FALSE(e[0].over_own_window);
  EXPECT_EQ(e[1].code, 240);
  EXPECT_TRUE(e[1].over_own_window);
}

TEST_F(RecordingHookWin, NothingComesAfterTheStopAndItStartsAgain) {
  ASSERT_TRUE(start());
  keybd_event('B', 0, 0, 0);
  keybd_event('B', 0, KEYEVENTF_KEYUP, 0);
  ASSERT_TRUE(wait_for(2));
  // After the stop, C's press and release must add nothing during the 200 ms pump.
  hook.stop();
  keybd_event('C', 0, 0, 0);
  keybd_event('C', 0, KEYEVENTF_KEYUP, 0);
  pump_for(200ms);
  EXPECT_EQ(events().size(), 2u);
  // One cost is kept per hooked event, so B's two events give two entries and C's, sent after the
  // stop, add none.
  EXPECT_EQ(hook.procedure_costs_us().size(), 2u) << "one cost per event hooked";

  // Restarting reuses the same vector: D's press lands at index 2, after B's two events.
  ASSERT_TRUE(start());
  keybd_event('D', 0, 0, 0);
  keybd_event('D', 0, KEYEVENTF_KEYUP, 0);
  ASSERT_TRUE(wait_for(4));
  EXPECT_EQ(events()[2].code, 'D');
  hook.stop();
  hook.stop();  // twice is harmless
}

}  // namespace
