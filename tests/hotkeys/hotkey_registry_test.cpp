/*
 * Checks when the hotkey registry fires, how it hands out ids and slots, and which keys it reads
 * on a tick. A table of trigger cases feeds a helper that registers direct callbacks, writes key
 * readings into the fake source and drives one tick at a time. Each tick's firings are compared
 * with the list that tick expects. Fixture tests cover id reuse, deactivation, refused key codes,
 * the tick period, queued callbacks, release, registering from inside a scan and the set of keys a
 * tick asks for.
 */
#include "hotkeys/hotkey_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hotkeys/fake_hotkey_platform.h"
#include "tests/support/behaviour_name.h"

namespace {

constexpr int Alt = 18, Ctrl = 17, Shift = 16, LWin = 91, RWin = 92, Pause = 19, One = '1', A = 'A', B = 'B';

// A negative key_code makes an entry that fires on release. extra_key must also be down and counts
// by its magnitude. In modifiers, bit 1 is Alt, 2 is Ctrl and 8 is the left Windows key, as the
// cases below use them.
struct Registration {
  int32_t key_code, modifiers, extra_key;
};

// One tick: keys down, keys pressed and released since the last tick, and the
// registrations (by index) expected to fire.
struct Tick {
  std::vector<int> down;
  std::vector<int> pressed = {};
  std::vector<int> fired = {};
};

struct TriggerCase {
  std::string behaviour;
  std::vector<Registration> hotkeys;
  std::vector<Tick> ticks;
};

class Registry {
 public:
  // Each entry gets period 20 and the direct flag, so callbacks run inside the scan and fired is
  // complete when the tick returns, with no thread run needed.
  explicit Registry(const std::vector<Registration>& hotkeys) {
    for (size_t i = 0; i < hotkeys.size(); ++i) {
      const Registration& r = hotkeys[i];
      ids.push_back(registry.register_hotkey([this, i](intptr_t) { fired.push_back(static_cast<int>(i)); },
                                             r.key_code, r.modifiers, r.extra_key, 20, true));
    }
  }
  std::vector<int> tick(const Tick& t) {
    // The reading is rebuilt on every tick, so any key not listed reads as up, and fired holds
    // only this tick's firings.
    keys.next = {};
    for (int code : t.down) keys.next.readings[static_cast<size_t>(code)] = -32767;
    for (int code : t.pressed) keys.next.readings[static_cast<size_t>(code)] = 1;
    fired.clear();
    clock.tick();
    return fired;
  }

  FakeKeys keys;
  FakeTick clock;
  FakeThreads threads;
  HotkeyRegistry registry{keys, clock, threads};
  std::vector<int32_t> ids;
  std::vector<int> fired;
};

// In the first case, A fires on tick 0, stays latched through two held ticks, is read up on tick 3
// and fires again on tick 4. In the last case, A + 256 is 321, whose low byte is 65, which is A.
const std::vector<TriggerCase> trigger_cases = {
    {"a held key fires once and again only after it was read up",
     {{A, 0, 0}},
     {{{A}, {}, {0}}, {{A}}, {{A}}, {{}}, {{A}, {}, {0}}}},
    {"a press and release between two ticks does not fire", {{A, 0, 0}}, {{{}, {A}}, {{}}}},
    {"a reading of pressed-since after a down reading does not fire again",
     {{A, 0, 0}},
     {{{A}, {}, {0}}, {{}, {A}}, {{A}}}},
    {"Alt + 1 fires with Alt held", {{One, 1, 0}}, {{{Alt, One}, {}, {0}}}},
    {"Ctrl + Alt + 1 does not fire Alt + 1", {{One, 1, 0}}, {{{Ctrl, Alt, One}}, {{Alt, One}}}},
    {"1 first and then Alt does not fire while 1 stays down", {{One, 1, 0}}, {{{One}}, {{Alt, One}}, {{Alt, One}}}},
    {"1 pressed again with Alt fires", {{One, 1, 0}}, {{{One}}, {{Alt}}, {{Alt, One}, {}, {0}}}},
    {"1 and Alt + 1 both latch, only Alt + 1 fires",
     {{One, 0, 0}, {One, 1, 0}},
     {{{Alt, One}, {}, {1}}, {{One}}, {{}}, {{One}, {}, {0}}}},
    {"a release-triggered entry fires once when its key is let go",
     {{-A, 0, 0}},
     {{{A}}, {{A}}, {{}, {}, {0}}, {{}}}},
    {"a release-triggered entry needs its modifiers at the release",
     {{-A, 2, 0}},
     {{{Ctrl, A}}, {{}}, {{}}, {{Ctrl, A}}, {{Ctrl}, {}, {0}}}},
    {"a release-triggered key pressed again since the last tick fires",
     {{-A, 0, 0}},
     {{{A}}, {{}, {A}, {0}}}},
    {"a modifier as main key fires only with its own bit",
     {{Alt, 0, 0}, {Alt, 1, 0}},
     {{{Alt}, {}, {1}}}},
    {"the right Windows key is no modifier, the left one is",
     {{A, 8, 0}},
     {{{RWin, A}}, {{}}, {{LWin, A}, {}, {0}}}},
    {"the extra key must be down, and a press without it is spent",
     {{A, 0, B}},
     {{{A}}, {{A, B}}, {{}}, {{A, B}, {}, {0}}}},
    {"a negative extra key counts by its magnitude", {{A, 0, -B}}, {{{A, B}, {}, {0}}}},
    {"key codes count by their magnitude's low byte", {{A + 256, 0, 0}}, {{{A}, {}, {0}}}},
};

class TriggerTable : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerTable, FiresExactlyOnTheExpectedTicks) {
  const TriggerCase& c = GetParam();
  Registry r(c.hotkeys);
  // The tick index is printed so that a failure names the tick where it happened.
  for (size_t i = 0; i < c.ticks.size(); ++i) EXPECT_EQ(r.tick(c.ticks[i]), c.ticks[i].fired) << "tick " << i;
}

// Each case's behaviour text becomes its test name.
INSTANTIATE_TEST_SUITE_P(HotkeyRegistry, TriggerTable, ::testing::ValuesIn(trigger_cases),
                         [](const auto& info) { return behaviour_name(info.param.behaviour); });

class HotkeyRegistryTest : public ::testing::Test {
 protected:
  // Tags each call with a name and the id passed in, so a test sees which callback ran and for
  // which entry.
  HotkeyCallback record(std::string name) {
    return [this, name](intptr_t id) { calls.push_back(name + ":" + std::to_string(id)); };
  }
  FakeKeys keys;
  FakeTick clock;
  FakeThreads threads;
  HotkeyRegistry registry{keys, clock, threads};
  std::vector<std::string> calls;
};

TEST_F(HotkeyRegistryTest, IdsFollowSlotsAndTheSameCombinationReusesItsEntry) {
  EXPECT_EQ(registry.register_hotkey(record("pause"), Pause, 0, 0, 20), 1000001);
  EXPECT_EQ(registry.register_hotkey(record("toggle"), One, 1, 0, 20), 1000002);
  EXPECT_EQ(registry.register_hotkey(record("other"), One, 2, 0, 20), 1000003);
  // Same key, modifiers and extra key: the same id, the new callback.
  EXPECT_EQ(registry.register_hotkey(record("toggle2"), One, 1, 0, 20, true), 1000002);
  ASSERT_EQ(registry.entries().size(), 3u);
  keys.set({Alt, One});
  clock.tick();
  // The re-registration passed the direct flag, so the new callback ran inside the tick with no
  // thread run.
  EXPECT_EQ(calls, std::vector<std::string>{"toggle2:1000002"}) << "called directly, the new callback";
}

TEST_F(HotkeyRegistryTest, AnUnregisteredCombinationGetsItsOldIdBackAndKeepsItsState) {
  const int32_t pause = registry.register_hotkey(record("pause"), Pause);
  const int32_t f4 = registry.register_hotkey(record("f4"), 115);
  keys.set({115});
  clock.tick();
  threads.run_all();
  EXPECT_EQ(calls, std::vector<std::string>{"f4:1000002"});

  EXPECT_TRUE(registry.unregister_hotkey(f4));
  EXPECT_EQ(registry.entries()[1].id, 0);
  EXPECT_EQ(registry.entries()[1].key_code, 115) << "its other fields stay";
  EXPECT_FALSE(registry.unregister_hotkey(f4)) << "no entry holds it now";
  keys.set({});
  clock.tick();
  // F4 was still latched when it was unregistered, and the empty reading cannot read it up because
  // inactive entries are skipped.
  EXPECT_EQ(registry.entries()[1].state, HotkeyState::Fired) << "an inactive entry is not scanned";

  // The same combination gets back the same slot and id, and no entry is added.
  EXPECT_EQ(registry.register_hotkey(record("f4 again"), 115), f4);
  EXPECT_EQ(registry.entries().size(), 2u);
  EXPECT_EQ(registry.entries()[0].id, pause);
}

TEST_F(HotkeyRegistryTest, IdZeroDeactivatesEveryEntryAlsoOnAnEmptyTable) {
  EXPECT_TRUE(registry.unregister_hotkey(0));
  registry.register_hotkey(record("a"), A);
  registry.register_hotkey(record("b"), 'B');
  // Only ids 1000001 and 1000002 exist, so 1000003 matches nothing.
  EXPECT_FALSE(registry.unregister_hotkey(1000003));
  EXPECT_TRUE(registry.unregister_hotkey(0));
  for (const HotkeyEntry& e : registry.entries()) EXPECT_EQ(e.id, 0);
  keys.set({A, 'B'});
  clock.tick();
  // Both entries are deactivated, so the scan queues no callback.
  EXPECT_TRUE(threads.pending.empty());
}

TEST_F(HotkeyRegistryTest, AKeyCodeWhoseLowByteIsZeroIsRefused) {
  // The low byte is 0 in every case: 256 is 0x100, -256 counts by its magnitude, and 512 is 0x200.
  for (int32_t code : {0, 256, -256, 512}) EXPECT_EQ(registry.register_hotkey(record("x"), code), 0) << code;
  EXPECT_TRUE(registry.entries().empty());
  EXPECT_TRUE(clock.periods.empty()) << "no tick started";
}

TEST_F(HotkeyRegistryTest, TheFirstRegistrationFixesThePeriod) {
  for (int32_t period : {0, -5}) {
    FakeTick tick;
    HotkeyRegistry fresh(keys, tick, threads);
    fresh.register_hotkey(record("a"), A, 0, 0, period);
    fresh.register_hotkey(record("b"), 'B', 0, 0, 50);
    // A period of 0 or below becomes 10, and the second registration's 50 is ignored.
    EXPECT_EQ(tick.periods, std::vector<int32_t>{10}) << period;
  }
  registry.register_hotkey(record("a"), A, 0, 0, 20);
  registry.register_hotkey(record("b"), 'B', 0, 0, 50);
  registry.unregister_hotkey(0);
  registry.register_hotkey(record("a"), A, 0, 0, 30);
  // Deactivating every entry and registering again starts no second tick, so 30 never appears.
  EXPECT_EQ(clock.periods, std::vector<int32_t>{20});
}

TEST_F(HotkeyRegistryTest, ThreadedCallbacksRunOffTheScanWithTheirEntrysId) {
  registry.register_hotkey(record("pause"), Pause);
  registry.register_hotkey(record("f4"), 115);
  keys.set({115, Pause});
  clock.tick();
  // Without the direct flag, the callback is queued on the fake threads and not called during the
  // scan.
  EXPECT_TRUE(calls.empty()) << "not inside the scan";
  ASSERT_EQ(threads.pending.size(), 2u);
  threads.run_all();
  EXPECT_EQ(calls, (std::vector<std::string>{"pause:1000001", "f4:1000002"})) << "in slot order";
}

TEST_F(HotkeyRegistryTest, AFiringWhoseThreadCannotStartIsLost) {
  registry.register_hotkey(record("a"), A);
  threads.refuse = true;
  keys.set({A});
  clock.tick();
  threads.refuse = false;
  // A is still down and its entry already latched, so the lost firing is not retried.
  clock.tick();
  threads.run_all();
  EXPECT_TRUE(calls.empty()) << "the held key does not fire again";
}

TEST_F(HotkeyRegistryTest, OneSnapshotPerTickAndNothingAfterRelease) {
  registry.register_hotkey(record("a"), A);
  registry.register_hotkey(record("b"), 'B');
  clock.tick();
  EXPECT_EQ(keys.reads, 1);
  registry.release();
  EXPECT_TRUE(registry.entries().empty());
  keys.set({A});
  clock.tick();  // the tick is never stopped
  // The tick still runs after release, but with an empty table it reads nothing.
  EXPECT_EQ(keys.reads, 1);
  EXPECT_TRUE(threads.pending.empty());
}

TEST_F(HotkeyRegistryTest, ADirectCallbackMayRegisterAgainInsideTheScan) {
  registry.register_hotkey(
      [this](intptr_t) {
        for (int code = 'C'; code <= 'Z'; ++code) registry.register_hotkey(record("late"), code);
      },
      A, 0, 0, 20, true);
  keys.set({A});
  clock.tick();
  // A plus the 24 codes 'C' through 'Z' make 25 entries.
  EXPECT_EQ(registry.entries().size(), 25u);
}

TEST_F(HotkeyRegistryTest, ATickReadsOnlyTheKeysActiveEntriesLookAt) {
  registry.register_hotkey(record("a"), A, 0, 'B');
  const int32_t f4 = registry.register_hotkey(record("f4"), 115);
  // -Pause - 256 is -275; its magnitude's low byte is 275 - 256 = 19, which is Pause.
  registry.register_hotkey(record("release"), -Pause - 256);
  registry.unregister_hotkey(f4);
  clock.tick();
  KeySet expected;
  // The expected set is the four modifier keys, A with its extra key B, and Pause from the release
  // entry; F4 is inactive and is not asked for.
  for (int code : {Shift, Ctrl, Alt, LWin, A, int{'B'}, Pause}) expected.set(static_cast<size_t>(code));
  EXPECT_EQ(keys.asked, expected);
}

}  // namespace
