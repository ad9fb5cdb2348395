/*
 * Tests a tracker that forwards keyboard and mouse input to a recording sink and remembers which
 * keys and buttons each run still holds down. RunScope ties a run number to the current thread,
 * and nested scopes restore the outer run when they end. release(run) sends key-ups and button-ups
 * for what that run holds and stops the run, so later input from it is dropped. The tracker also
 * reports which keys are the program's own across two take_own_keys periods. Queries such as the
 * key layout come from the sink.
 */
#include "engine/held_input_tracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bitset>
#include <functional>
#include <initializer_list>
#include <thread>

#include "tests/engine/recording_sink.h"

namespace {

using R = std::vector<InputRecord>;
namespace F = MouseFlags;

class HeldInputTrackerTest : public ::testing::Test {
 protected:
  FakeClock clock;
  RecordingSink system{clock};
  HeldInputTracker tracker{system};

  // Input sent outside any run's scope counts as run 0's.
  R released(uint64_t run = 0) {
    // The sink is cleared first so the returned events are only the releases.
    system.clear();
    tracker.release(run);
    return system.events();
  }
};

TEST_F(HeldInputTrackerTest, PassesEverythingOnUnchanged) {
  tracker.mouse_event(F::LeftDown, 0, 0);
  tracker.keybd_event(65, 0x1E, 1);
  tracker.set_cursor_position({3, 4});
  const KeyInput typed[] = {{0, u'中', KeyFlags::Unicode}};
  tracker.send_keys(typed);
  EXPECT_EQ(system.events(), (R{mouse(F::LeftDown), key(65, 0x1E, 1), cursor(3, 4), {"typed", KeyFlags::Unicode, u'中', 0}}));
  EXPECT_EQ(tracker.cursor_position(), (ScreenPoint{3, 4}));
  // 0x1D is the sink's answer, passed through unchanged.
  EXPECT_EQ(tracker.map_virtual_key(17), 0x1Du);
}

TEST_F(HeldInputTrackerTest, ReleasesWhatIsStillDownWithItsExtendedFlag) {
  tracker.keybd_event(17, 0x1D, KeyFlags::ExtendedKey);  // Ctrl held, extended
  tracker.keybd_event(65, 0x1E, 0);                      // A held
  tracker.keybd_event(16, 0x2A, 0);
  tracker.keybd_event(16, 0x2A, KeyFlags::KeyUp);  // Shift released by the script
  tracker.mouse_event(F::RightDown, 0, 0);
  tracker.mouse_event(F::LeftDown, 0, 0);
  tracker.mouse_event(F::LeftUp, 0, 0);
  // Shift and the left button were already let go by the script and are not released. Ctrl keeps
  // its extended flag on the key-up.
  EXPECT_EQ(released(), (R{key(17, 0x1D, KeyFlags::KeyUp | KeyFlags::ExtendedKey), key(65, 0x1E, KeyFlags::KeyUp),
                           mouse(F::RightUp)}));
  // A release forgets what it sent, so repeating it has nothing left to send.
  EXPECT_TRUE(released().empty()) << "a second release sends nothing";
}

TEST_F(HeldInputTrackerTest, TypedVirtualKeysCountButUnicodeUnitsDoNot) {
  // Shift stays down, and Tab is pressed and let go. The Unicode 'a' carries no virtual key, so it
  // is never tracked.
  const KeyInput typed[] = {{16, 0x2A, 0}, {0, u'a', KeyFlags::Unicode}, {9, 0x0F, 0}, {9, 0x0F, KeyFlags::KeyUp}};
  tracker.send_keys(typed);
  EXPECT_EQ(released(), (R{key(16, 0x2A, KeyFlags::KeyUp)}));
}

TEST_F(HeldInputTrackerTest, ARunReleasesOnlyWhatItPressed) {
  {
    HeldInputTracker::RunScope first(tracker, 1);
    tracker.keybd_event(65, 0x1E, 0);
    tracker.mouse_event(F::MiddleDown, 0, 0);
    tracker.keybd_event(17, 0x1D, 0);
    {
      HeldInputTracker::RunScope nested(tracker, 2);  // a pass of run 2 inside a wait of run 1
      tracker.keybd_event(66, 0x30, 0);
      tracker.mouse_event(F::LeftDown, 0, 0);
      // Pressing a key again moves it to the run now in scope, here from run 1 to run 2.
      tracker.keybd_event(17, 0x1D, 0);  // pressed again: now run 2's
    }
    // Leaving the nested scope puts this thread back in run 1.
    tracker.keybd_event(67, 0x2E, 0);  // run 1's again once the nested pass is over
  }
  // Ctrl (17) is missing because it became run 2's when pressed again.
  EXPECT_EQ(released(1), (R{key(65, 0x1E, KeyFlags::KeyUp), key(67, 0x2E, KeyFlags::KeyUp), mouse(F::MiddleUp)}));
  EXPECT_TRUE(released(0).empty()) << "nothing was sent outside a scope";
  EXPECT_EQ(released(2), (R{key(17, 0x1D, KeyFlags::KeyUp), key(66, 0x30, KeyFlags::KeyUp), mouse(F::LeftUp)}));
}

TEST_F(HeldInputTrackerTest, EachThreadSendsForItsOwnScope) {
  HeldInputTracker::RunScope here(tracker, 2);
  // Scopes are per thread: the other thread sends as run 1 while this thread stays in run 2.
  std::thread other([&] {
    HeldInputTracker::RunScope there(tracker, 1);
    tracker.keybd_event(65, 0x1E, 0);
  });
  other.join();
  tracker.keybd_event(66, 0x30, 0);
  EXPECT_EQ(released(1), (R{key(65, 0x1E, KeyFlags::KeyUp)}));
  EXPECT_EQ(released(2), (R{key(66, 0x30, KeyFlags::KeyUp)}));
}

TEST_F(HeldInputTrackerTest, AllThreeButtonsAndACombinedMoveAreTracked) {
  tracker.mouse_event(F::Move | F::Absolute | F::MiddleDown, 5, 5);
  tracker.mouse_event(F::LeftDown | F::RightDown, 0, 0);
  // Buttons pressed together in one event are released one event each, left, right, then middle.
  // The move and absolute flags do not affect tracking.
  EXPECT_EQ(released(), (R{mouse(F::LeftUp), mouse(F::RightUp), mouse(F::MiddleUp)}));
}

TEST_F(HeldInputTrackerTest, OwnKeysAreTheHeldOnesAndThoseSentInTheLastTwoPeriods) {
  auto keys = [](std::initializer_list<size_t> sent, std::initializer_list<size_t> held) {
    OwnKeyState own;
    for (size_t c : sent) own.sent.set(c);
    for (size_t c : held) own.held.set(c);
    return own;
  };
  tracker.keybd_event(17, 0x1D, 0);               // held
  tracker.keybd_event(65, 0x1E, 0);               // tapped
  tracker.keybd_event(65, 0x1E, KeyFlags::KeyUp);
  const KeyInput typed[] = {{0, u'中', KeyFlags::Unicode}, {66, 0x30, 0}, {66, 0x30, KeyFlags::KeyUp}};
  tracker.send_keys(typed);
  // Every key sent in the period counts (17, 65 and 66, but not the Unicode unit); only 17 is
  // still held.
  EXPECT_EQ(tracker.take_own_keys(), keys({17, 65, 66}, {17}));
  EXPECT_EQ(tracker.take_own_keys(), keys({17, 65, 66}, {17})) << "the system may show them a little late";
  // In the third period, nothing was sent since the second take, so only the held key is left.
  EXPECT_EQ(tracker.take_own_keys(), keys({}, {17})) << "only the held key stays the program's";
  released();
  // Releasing Ctrl sends its key-up, and that counts as sent for the next two periods.
  EXPECT_EQ(tracker.take_own_keys(), keys({17}, {})) << "its release is the program's too";
  EXPECT_EQ(tracker.take_own_keys(), keys({17}, {}));
  EXPECT_EQ(tracker.take_own_keys(), keys({}, {}));
}

TEST_F(HeldInputTrackerTest, KeysLeftHeldByARunThatEndedAreNoLongerTheProgramsOwn) {
  {
    HeldInputTracker::RunScope scope(tracker, 7);
    tracker.keybd_event(18, 0x38, 0);
  }
  {
    HeldInputTracker::RunScope scope(tracker, 8);
    tracker.keybd_event(49, 0x02, 0);
  }
  // These two takes use up the sent keys, so the next result shows only the held set.
  tracker.take_own_keys();
  tracker.take_own_keys();
  // end(7) stops counting run 7's held keys as the program's own, but the tracker keeps them for
  // release(7).
  tracker.end(7);
  OwnKeyState own = tracker.take_own_keys();
  EXPECT_FALSE(own.held[18]) << "a person may press and let go of it now";
  EXPECT_TRUE(own.held[49]) << "run 8 goes on";
  system.clear();
  tracker.release(7);
  EXPECT_EQ(system.events(), (R{key(18, 0x38, KeyFlags::KeyUp)})) << "a stop still releases what it left";
}

TEST_F(HeldInputTrackerTest, AStoppedRunSendsNothingMore) {
  const KeyInput typed[] = {{0, u'x', KeyFlags::Unicode}, {0, u'x', KeyFlags::Unicode | KeyFlags::KeyUp}};
  struct Case {
    std::string behaviour;
    std::function<void()> send;
  };
  const std::vector<Case> cases{
      {"a key", [&] { tracker.keybd_event(65, 0x1E, 0); }},
      {"a key's release", [&] { tracker.keybd_event(17, 0x1D, KeyFlags::KeyUp); }},
      {"a button", [&] { tracker.mouse_event(F::LeftDown, 0, 0); }},
      {"a move", [&] { tracker.mouse_event(F::Move | F::Absolute, 100, 100); }},
      {"a cursor placement", [&] { tracker.set_cursor_position({5, 5}); }},
      {"typed keys", [&] { EXPECT_FALSE(tracker.send_keys(typed)) << "refused"; }},
  };
  // Run 1 holds Ctrl and then is released. Each case below comes after that, so all its input must
  // be dropped.
  HeldInputTracker::RunScope scope(tracker, 1);
  tracker.keybd_event(17, 0x1D, 0);
  EXPECT_TRUE(tracker.send_keys(typed));
  EXPECT_EQ(released(1), (R{key(17, 0x1D, KeyFlags::KeyUp)}));
  for (const Case& c : cases) {
    system.clear();
    c.send();
    EXPECT_TRUE(system.events().empty()) << c.behaviour;
  }
  // The dropped key-down and button-down were not recorded as held either.
  EXPECT_TRUE(tracker.held_keys().none());
}

TEST_F(HeldInputTrackerTest, AStopCutsOffOnlyThatRun) {
  {
    HeldInputTracker::RunScope first(tracker, 1);
    // Run 1 stops itself from inside its own scope. The nested run 2 is not affected, but 67 from
    // run 1 is dropped once the nested scope ends.
    tracker.release(1);
    {
      HeldInputTracker::RunScope nested(tracker, 2);  // a new run's pass inside a wait of the stopped one
      tracker.keybd_event(66, 0x30, 0);
    }
    tracker.keybd_event(67, 0x2E, 0);  // the stopped pass again once the nested one is over
  }
  std::thread other([&] {
    HeldInputTracker::RunScope there(tracker, 3);
    tracker.keybd_event(68, 0, 0);
  });
  other.join();
  tracker.release(0);
  tracker.keybd_event(69, 0, 0);  // outside any run: run 0 is released, never stopped
  // Run 1 held nothing, so releasing it sent no key-ups. Run 3 on another thread and run 0 are
  // unaffected, so only their three key-downs appear.
  EXPECT_EQ(system.events(), (R{key(66, 0x30, 0), key(68, 0, 0), key(69, 0, 0)}));
}

TEST_F(HeldInputTrackerTest, HeldKeysAreEveryRunsAndTheLayoutIsTheSystems) {
  auto keys = [](std::initializer_list<size_t> codes) {
    std::bitset<256> b;
    for (size_t c : codes) b.set(c);
    return b;
  };
  {
    HeldInputTracker::RunScope one(tracker, 1);
    tracker.keybd_event(17, 0x1D, KeyFlags::ExtendedKey);
  }
  {
    HeldInputTracker::RunScope two(tracker, 2);
    const KeyInput typed[] = {{16, 0x2A, 0}, {65, 0x1E, 0}, {65, 0x1E, KeyFlags::KeyUp}, {0, u'a', KeyFlags::Unicode}};
    tracker.send_keys(typed);
  }
  // The held set is every run's together: 17 from run 1 and 16 from run 2. 65 was let go, and the
  // Unicode unit is not tracked.
  EXPECT_EQ(tracker.held_keys(), keys({16, 17}));
  tracker.release(1);
  // Releasing run 1 removes only its Ctrl.
  EXPECT_EQ(tracker.held_keys(), keys({16}));
  EXPECT_EQ(tracker.key_for_char(u'A'), (KeyScan{65, KeyScanShift::Shift}));
  EXPECT_EQ(tracker.key_for_char(u'中'), std::nullopt);
}

// The pass sends on its own thread while another thread stops its run: whenever the
// stop comes, the releases are the last events.
TEST_F(HeldInputTrackerTest, NothingOfAPassFollowsTheReleasesOfItsStop) {
  // Each round uses a fresh run number (10 to 29), so runs stopped in earlier rounds cannot affect
  // it.
  for (int round = 0; round < 20; ++round) {
    system.clear();
    const uint64_t run = 10 + round;
    std::atomic<int> sent{0};
    std::thread pass([&] {
      HeldInputTracker::RunScope scope(tracker, run);
      tracker.keybd_event(16, 0x2A, 0);
      for (int i = 0; i < 200000; ++i) {
        tracker.keybd_event(65, 0x1E, 0);
        tracker.keybd_event(65, 0x1E, KeyFlags::KeyUp);
        ++sent;
      }
    });
    while (sent < 50 * (round + 1)) std::this_thread::yield();
    tracker.release(run);
    pass.join();
    R got = system.events();
    auto shift_up = std::find(got.begin(), got.end(), key(16, 0x2A, KeyFlags::KeyUp));
    ASSERT_NE(shift_up, got.end()) << round;
    // Shift's key-down is the first event, so shift_up − 1 is always valid. If the event just
    // before is A's key-down, the stop came between A's down and up, and A must be released too.
    const bool a_was_down = *(shift_up - 1) == key(65, 0x1E, 0);
    R releases{key(16, 0x2A, KeyFlags::KeyUp)};
    if (a_was_down) releases.push_back(key(65, 0x1E, KeyFlags::KeyUp));
    EXPECT_EQ(R(shift_up, got.end()), releases) << round;
    // A pass that finished would record 1 + 400000 + 1 events. Fewer than 400000 proves the stop
    // cut it short.
    EXPECT_LT(got.size(), 400000u) << round << ": the stop came before the pass ended";
    EXPECT_TRUE(tracker.held_keys().none()) << round;
  }
}

}  // namespace
