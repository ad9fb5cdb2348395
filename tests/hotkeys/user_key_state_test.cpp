#include "hotkeys/user_key_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "hotkeys/hotkey_registry.h"
#include "tests/hotkeys/fake_hotkey_platform.h"

namespace {

class FakeOwnKeys : public OwnKeys {
 public:
  OwnKeyState take_own_keys() override { return own; }
  OwnKeyState own;
};

constexpr int Alt = 18, One = '1', LeftAlt = 164;

// The registry scans what the person does; the run's keys are marked per tick.
class UserKeyStateTest : public ::testing::Test {
 protected:
  void SetUp() override { registry.register_hotkey([this](intptr_t) { ++fired; }, One, 1, 0, 20, true); }
  // Keys down now; keys the run sent lately; keys a run holds.
  void tick(std::initializer_list<int> down, std::initializer_list<int> sent = {},
            std::initializer_list<int> held = {}) {
    system.set(down);
    own.own = {};
    for (int k : sent) own.own.sent.set(static_cast<size_t>(k));
    for (int k : held) own.own.held.set(static_cast<size_t>(k));
    clock.tick();
  }

  FakeKeys system;
  FakeOwnKeys own;
  UserKeyState user{system, own};
  FakeTick clock;
  FakeThreads threads;
  HotkeyRegistry registry{user, clock, threads};
  int fired = 0;
};

TEST_F(UserKeyStateTest, TheRunPressingTheHotkeyDoesNotFireIt) {
  tick({});
  tick({Alt, One}, {Alt, One});
  tick({}, {Alt, One});  // released, still marked for a tick
  tick({});
  EXPECT_EQ(fired, 0);
}

TEST_F(UserKeyStateTest, APersonsPressDuringARunStillFires) {
  tick({Alt, One});
  EXPECT_EQ(fired, 1);
  tick({});
  tick({Alt, One}, {'A'});  // the run types A meanwhile
  EXPECT_EQ(fired, 2);
}

TEST_F(UserKeyStateTest, TheRunTappingAKeyThePersonHoldsDoesNotReArmIt) {
  tick({Alt, One});
  EXPECT_EQ(fired, 1);
  tick({Alt}, {One});  // the run's tap of 1 ended: the system reads it up
  tick({Alt, One});     // the person still holds both
  EXPECT_EQ(fired, 1);
}

TEST_F(UserKeyStateTest, AMainKeyTheRunHoldsNeverFires) {
  tick({Alt, One}, {Alt, One}, {Alt, One});
  tick({Alt, One}, {}, {Alt, One});  // held on, sent no more
  tick({Alt, One}, {}, {Alt, One});
  EXPECT_EQ(fired, 0);
}

TEST_F(UserKeyStateTest, AModifierTheRunHoldsLeavesThePersonsHotkeyWorking) {
  tick({Alt}, {Alt}, {Alt});
  tick({Alt}, {}, {Alt});
  tick({Alt, One}, {}, {Alt});  // the person presses Alt + 1
  EXPECT_EQ(fired, 1);
}

TEST_F(UserKeyStateTest, ASidedModifierOfTheRunCountsAsTheGenericOne) {
  tick({Alt, One, LeftAlt}, {LeftAlt});
  EXPECT_EQ(fired, 0) << "the run's left Alt and the person's 1";
}

}  // namespace
