#include "engine/held_input_tracker.h"

#include <gtest/gtest.h>

#include <bitset>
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
  EXPECT_EQ(released(), (R{key(17, 0x1D, KeyFlags::KeyUp | KeyFlags::ExtendedKey), key(65, 0x1E, KeyFlags::KeyUp),
                           mouse(F::RightUp)}));
  EXPECT_TRUE(released().empty()) << "a second release sends nothing";
}

TEST_F(HeldInputTrackerTest, TypedVirtualKeysCountButUnicodeUnitsDoNot) {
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
      tracker.keybd_event(17, 0x1D, 0);  // pressed again: now run 2's
    }
    tracker.keybd_event(67, 0x2E, 0);  // run 1's again once the nested pass is over
  }
  EXPECT_EQ(released(1), (R{key(65, 0x1E, KeyFlags::KeyUp), key(67, 0x2E, KeyFlags::KeyUp), mouse(F::MiddleUp)}));
  EXPECT_TRUE(released(0).empty()) << "nothing was sent outside a scope";
  EXPECT_EQ(released(2), (R{key(17, 0x1D, KeyFlags::KeyUp), key(66, 0x30, KeyFlags::KeyUp), mouse(F::LeftUp)}));
}

TEST_F(HeldInputTrackerTest, EachThreadSendsForItsOwnScope) {
  HeldInputTracker::RunScope here(tracker, 2);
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
  EXPECT_EQ(released(), (R{mouse(F::LeftUp), mouse(F::RightUp), mouse(F::MiddleUp)}));
}

TEST_F(HeldInputTrackerTest, OwnKeysAreTheHeldOnesAndThoseSentInTheLastTwoPeriods) {
  auto keys = [](std::initializer_list<size_t> codes) {
    std::bitset<256> b;
    for (size_t c : codes) b.set(c);
    return b;
  };
  tracker.keybd_event(17, 0x1D, 0);               // held
  tracker.keybd_event(65, 0x1E, 0);               // tapped
  tracker.keybd_event(65, 0x1E, KeyFlags::KeyUp);
  const KeyInput typed[] = {{0, u'中', KeyFlags::Unicode}, {66, 0x30, 0}, {66, 0x30, KeyFlags::KeyUp}};
  tracker.send_keys(typed);
  EXPECT_EQ(tracker.take_own_keys(), keys({17, 65, 66}));
  EXPECT_EQ(tracker.take_own_keys(), keys({17, 65, 66})) << "the system may show them a little late";
  EXPECT_EQ(tracker.take_own_keys(), keys({17})) << "only the held key stays the program's";
  released();
  EXPECT_EQ(tracker.take_own_keys(), keys({17})) << "its release is the program's too";
  EXPECT_EQ(tracker.take_own_keys(), keys({17}));
  EXPECT_EQ(tracker.take_own_keys(), keys({}));
}

}  // namespace
