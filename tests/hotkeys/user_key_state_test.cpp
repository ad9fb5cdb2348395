#include "hotkeys/user_key_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "hotkeys/hotkey_registry.h"
#include "tests/hotkeys/fake_hotkey_platform.h"

namespace {

class FakeOwnKeys : public OwnKeys {
 public:
  std::bitset<256> take_own_keys() override { return own; }
  std::bitset<256> own;
};

constexpr int Alt = 18, One = '1', LeftAlt = 164;

// The registry scans what the person does; the run's keys are marked per tick.
class UserKeyStateTest : public ::testing::Test {
 protected:
  void SetUp() override { registry.register_hotkey([this](intptr_t) { ++fired; }, One, 1, 0, 20, true); }
  void tick(std::initializer_list<int> down, std::initializer_list<int> run_keys = {}) {
    system.set(down);
    own.own.reset();
    for (int k : run_keys) own.own.set(static_cast<size_t>(k));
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

TEST_F(UserKeyStateTest, ASidedModifierOfTheRunCountsAsTheGenericOne) {
  tick({Alt, One, LeftAlt}, {LeftAlt});
  EXPECT_EQ(fired, 0) << "the run's left Alt and the person's 1";
}

}  // namespace
