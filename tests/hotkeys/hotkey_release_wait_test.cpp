/*
 * Tests wait_for_hotkey_release for Alt + 1 (key '1', modifier bit 1) against fake keys and a fake
 * waiter that advances a fake clock on each wait. It returns true at once when neither part is
 * down, keeps polling while the key or its modifier is held, and returns true once the given
 * timeout has passed. It returns false when the stop signal is raised during a wait.
 */
#include "hotkeys/hotkey_release_wait.h"

#include <gtest/gtest.h>

#include "tests/engine/fake_waits.h"
#include "tests/hotkeys/fake_hotkey_platform.h"

namespace {

class HotkeyReleaseWaitTest : public ::testing::Test {
 protected:
  FakeKeys keys;
  FakeClock clock;
  FakeStopSignal stop;
  FakeWaiter waiter{clock, stop};
  const HotkeyCombination alt_1{'1', 1};
};

// A and Ctrl are down, but neither belongs to Alt + 1, so the wait ends without any time passing.
TEST_F(HotkeyReleaseWaitTest, ReturnsAtOnceWhenTheKeysAreUp) {
  keys.set({'A', 17});
  EXPECT_TRUE(wait_for_hotkey_release(alt_1, keys, waiter));
  EXPECT_EQ(clock.now_ms(), 0);
}

TEST_F(HotkeyReleaseWaitTest, WaitsForTheModifierAndTheKey) {
  keys.set({18});
  int polls = 0;
  // Runs on every poll: at poll 5 Alt goes up while 1 goes down, and at poll 8 all keys are up, so
  // the wait takes exactly 8 polls.
  waiter.during_wait = [&](int32_t) {
    if (++polls == 5) keys.set({'1'});
    if (polls == 8) keys.set({});
  };
  EXPECT_TRUE(wait_for_hotkey_release(alt_1, keys, waiter));
  EXPECT_EQ(polls, 8);
}

TEST_F(HotkeyReleaseWaitTest, GivesUpAfterAboutASecond) {
  keys.set({18, '1'});
  // With both keys held throughout, the 1000 ms limit ends the wait; it still reports true, and
  // the clock stops within one poll step of the limit.
  EXPECT_TRUE(wait_for_hotkey_release(alt_1, keys, waiter, 1000));
  EXPECT_GE(clock.now_ms(), 1000);
  EXPECT_LE(clock.now_ms(), 1010);
}

TEST_F(HotkeyReleaseWaitTest, AStopEndsTheWait) {
  keys.set({18});
  waiter.during_wait = [&](int32_t) { stop.raise(); };
  EXPECT_FALSE(wait_for_hotkey_release(alt_1, keys, waiter));
}

}  // namespace
