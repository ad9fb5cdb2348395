/*
 * Tests PersonKeyState, the key source fed by hook key events, which keeps keys the person pressed
 * apart from keys a run sent through the program. Desktop stands in for one shared keyboard: each
 * transition, from the person or from the program through the HeldInputTracker, updates the
 * system's down and pressed-since state and is passed to PersonKeyState::on_key with a flag saying
 * whether it was the program's own. HotkeyRuleTest plays ticks of such acts and, after each tick,
 * lets the registry scan the person's keys through the fake clock. Further tests cover following a
 * hook, letting go of keys whose release the hook never saw, and reporting each press once.
 */
#include "hotkeys/person_key_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/held_input_tracker.h"
#include "hotkeys/hotkey_registry.h"
#include "hotkeys/hotkey_setting.h"
#include "hotkeys/modifier_mask.h"
#include "hotkeys/user_key_state.h"
#include "tests/hotkeys/fake_hotkey_platform.h"

namespace {

// Generic Shift, Ctrl and Alt are 16 to 18, Pause 19, the left Windows key 91, and the sided left
// Shift and left Alt 160 and 164.
constexpr int Shift = 16, Ctrl = 17, Alt = 18, Pause = 19, LeftWin = 91, LeftShift = 160, LeftAlt = 164;
// A reading with only the top bit set means the key is down; the reading 1, below, means it was
// pressed since the previous reading.
constexpr int16_t down = -32768;

// One keyboard shared by the person and the program's runs: the system's key state
// (down, or pressed since the last reading, whoever pressed it) and the key events
// that a low-level hook sees, marked when the program sent them.
class Desktop : public InputSink {
 public:
  class Keys : public KeyStateSource {
   public:
    explicit Keys(Desktop& desktop) : desktop_(desktop) {}
    // For each wanted code from 1 up, a key that is down reads as `down`, a key pressed since the
    // last read reads as 1, and any other key reads as 0. The pressed flag is cleared by the read,
    // so a tap is reported only once.
    void read(const KeySet& keys, KeyStateSnapshot& snapshot) override {
      snapshot = {};
      for (size_t code = 1; code < keys.size(); ++code) {
        if (!keys[code]) continue;
        if (desktop_.down_[code]) snapshot.readings[code] = down;
        else if (desktop_.pressed_[code]) snapshot.readings[code] = 1;
        desktop_.pressed_[code] = false;
      }
    }

   private:
    Desktop& desktop_;
  };

  explicit Desktop(PersonKeyState& hook) : hook_(hook) {}

  void person(int code, bool is_down) { key(code, is_down, false); }

  std::optional<ScreenPoint> cursor_position() const override { return ScreenPoint{}; }
  void mouse_event(uint32_t, int32_t, int32_t) override {}
  void mouse_wheel(int32_t) override {}
  // Input the program sends arrives here as this sink's keybd_event, so it is marked as the
  // program's own.
  void keybd_event(uint8_t virtual_key, uint8_t, uint32_t flags) override {
    key(virtual_key, (flags & KeyFlags::KeyUp) == 0, true);
  }
  uint32_t map_virtual_key(uint32_t) const override { return 0; }
  void set_cursor_position(ScreenPoint) override {}
  bool send_keys(std::span<const KeyInput> keys) override {
    for (const KeyInput& k : keys) keybd_event(static_cast<uint8_t>(k.virtual_key), 0, k.flags);
    return true;
  }
  std::optional<KeyScan> key_for_char(char16_t) const override { return std::nullopt; }

 private:
  // A press sets both the down and pressed-since flags, a release clears only down, and the hook
  // then hears of the transition with who made it.
  void key(int code, bool is_down, bool own) {
    auto c = static_cast<size_t>(code);
    if (is_down) pressed_[c] = true;
    down_[c] = is_down;
    hook_.on_key(code, is_down, own);
  }

  PersonKeyState& hook_;
  KeySet down_, pressed_;
};

// What happens on the desktop before one tick's scan.
struct Act {
  // RunEnds ends the current run and moves on to the next run number, leaving whatever that run
  // held still down.
  enum Kind { PersonDown, PersonUp, RunDown, RunUp, RunEnds } kind;
  int code = 0;
};
using Tick = std::vector<Act>;

Act person_down(int code) { return {Act::PersonDown, code}; }
Act person_up(int code) { return {Act::PersonUp, code}; }
Act run_down(int code) { return {Act::RunDown, code}; }
Act run_up(int code) { return {Act::RunUp, code}; }
constexpr Act run_ends{Act::RunEnds};

// Ticks in which the run's loop taps `code` every tick while the person holds `held`,
// pressed in the first of them and let go after the last.
std::vector<Tick> run_taps_while_person_holds(int code, std::vector<int> held, int ticks) {
  std::vector<Tick> out;
  for (int i = 0; i < ticks; ++i) {
    Tick t;
    if (i == 0)
      for (int k : held) t.push_back(person_down(k));
    // A capital is Shift around its key.
    const std::vector<Act> tap = code == Shift ? std::vector{run_down(Shift), run_down('B'), run_up('B'), run_up(Shift)}
                                               : std::vector{run_down(code), run_up(code)};
    t.insert(t.end(), tap.begin(), tap.end());
    out.push_back(t);
  }
  Tick let_go;
  for (int k : held) let_go.push_back(person_up(k));
  out.push_back(let_go);
  out.push_back({});
  return out;
}

struct Case {
  const char* name;
  HotkeyCombination hotkey;
  std::vector<Tick> ticks;
  int fires;
};

// The registry scanning as the program does, its key source fed by one desktop on
// which the person and a run (through the program's own input tracker) press keys.
class HotkeyRuleTest : public ::testing::Test {
 protected:
  // Each tick's acts are applied before the clock ticks, so the registry's scan sees them all
  // together, as in one poll period.
  int fires_of(const Case& c) {
    fired = 0;
    registry.register_hotkey([this](intptr_t) { ++fired; }, c.hotkey.key_code, c.hotkey.modifiers, 0, 20, true);
    for (const Tick& tick : c.ticks) {
      for (const Act& act : tick) apply(act);
      clock.tick();
    }
    return fired;
  }

  void apply(const Act& act) {
    // The person's acts reach the desktop directly, while the run's keys go through the tracker,
    // which was built over the desktop and so delivers them to its keybd_event marked as own.
    HeldInputTracker::RunScope scope(tracker, run);
    const auto code = static_cast<uint8_t>(act.code);
    switch (act.kind) {
      case Act::PersonDown: desktop.person(act.code, true); break;
      case Act::PersonUp: desktop.person(act.code, false); break;
      case Act::RunDown: tracker.keybd_event(code, 0, 0); break;
      case Act::RunUp: tracker.keybd_event(code, 0, KeyFlags::KeyUp); break;
      // The post-increment ends the current run, and later acts belong to the next run number.
      case Act::RunEnds: tracker.end(run++); break;
    }
  }

  // Every key up again, whoever held it, read as up by one tick.
  void let_go_of_everything() {
    for (int code : {Shift, Ctrl, Alt, Pause, LeftWin, LeftShift, LeftAlt, int{'1'}, int{'A'}, int{'R'}})
      desktop.person(code, false);
    for (uint64_t r = 0; r <= run; ++r) tracker.release(r);
    ++run;
    clock.tick();
  }

  int fired = 0;
  uint64_t run = 1;
  PersonKeyState person{system};
  Desktop desktop{person};
  Desktop::Keys system{desktop};
  HeldInputTracker tracker{desktop};
  UserKeyState system_minus_own_keys{system, tracker};
  FakeTick clock;
  FakeThreads threads;
  // The person's keyboard: the source the program scans wherever the hook is installed.
  HotkeyRegistry registry{person, clock, threads};
};

TEST_F(HotkeyRuleTest, NothingARunSendsFiresAHotkeyAndThePersonsPressAlwaysDoes) {
  // These parse to {91, 8} and {91, 2 | 8 = 10}, the left Windows key with its own modifier bit.
  const HotkeyCombination win = parse_hotkey("Win", "假"), ctrl_win = parse_hotkey("Ctrl + Win", "真");
  const HotkeyCombination alt_1{'1', ModifierMask::Alt}, pause{Pause, 0};
  const HotkeyCombination ctrl_shift_a{'A', ModifierMask::Ctrl | ModifierMask::Shift};
  // A run's keys never fire a hotkey, even when left held after the run ends. The person's full
  // combination fires once even while a run holds or taps the same keys, but a person's sided Alt
  // together with a run's 1 does not fire.
  const Case cases[] = {
      {"a run holding Win (a modifier) across Win + R", win,
       {{run_down(LeftWin)}, {}, {}, {}, {}, {run_down('R'), run_up('R')}, {run_up(LeftWin)}, {}}, 0},
      {"a run holding Ctrl and Win", ctrl_win, {{run_down(Ctrl), run_down(LeftWin)}, {}, {}, {}, {}}, 0},
      {"the person's Win while a run holds Win", win,
       {{run_down(LeftWin)}, {}, {}, {person_down(LeftWin)}, {}, {person_up(LeftWin)}, {}}, 1},
      {"Alt + 1 left held by a run that ended", alt_1, {{run_down(Alt)}, {run_down('1')}, {run_ends}, {}, {}, {}}, 0},
      {"Pause left held by a run that ended", pause, {{run_down(Pause)}, {}, {run_ends}, {}, {}}, 0},
      {"the person's Alt + 1 after a run left them held", alt_1,
       {{run_down(Alt), run_down('1')}, {run_ends}, {}, {}, {person_down(Alt), person_down('1')}, {},
        {person_up('1'), person_up(Alt)}, {}},
       1},
      {"the person's Alt + 1 while a run taps 1 every tick", alt_1, run_taps_while_person_holds('1', {Alt, '1'}, 12), 1},
      {"the person's Ctrl + Shift + A while a run types capitals", ctrl_shift_a,
       run_taps_while_person_holds(Shift, {Ctrl, Shift, 'A'}, 12), 1},
      {"the run's own Alt + 1", alt_1, {{run_down(Alt), run_down('1')}, {}, {run_up('1'), run_up(Alt)}, {}}, 0},
      {"the person's left Alt and a run's 1", alt_1, {{person_down(LeftAlt), run_down('1')}, {}, {}}, 0},
      // Read as pressed since the previous reading, which fires nothing, as polled.
      {"the person's Alt + 1 tapped between two ticks", alt_1,
       {{}, {person_down(Alt), person_down('1'), person_up('1'), person_up(Alt)}, {}}, 0},
  };
  // Each case starts with its hotkey registered fresh by fires_of and ends with every key let go,
  // so the cases do not affect one another.
  for (const Case& c : cases) {
    registry.unregister_hotkey(0);
    EXPECT_EQ(fires_of(c), c.fires) << c.name;
    let_go_of_everything();
  }
}

class FakeHook : public InputHook {
 public:
  // Keeps the callback even when it reports that the hook cannot be installed; `deliver` then
  // calls whatever callback is stored.
  bool start(OnInput on_input) override {
    on_input_ = std::move(on_input);
    return installable;
  }
  void stop() override { on_input_ = nullptr; }
  void deliver(HookedInput::Kind kind, int32_t code, bool own) {
    HookedInput input;
    input.kind = kind;
    input.code = code;
    input.own_injection = own;
    on_input_(input);
  }
  bool installable = true;

 private:
  OnInput on_input_;
};

TEST_F(HotkeyRuleTest, FollowingAHookTakesItsKeyEventsThatThePersonMade) {
  FakeHook hook;
  hook.installable = false;
  // When the hook cannot be installed, following it fails.
  EXPECT_FALSE(person.follow(hook));
  hook.installable = true;
  ASSERT_TRUE(person.follow(hook));
  KeySet wanted;
  // The wanted codes are 1 and 2 and, in the lowest slot, code 1, which a mouse button also uses.
  wanted.set('1').set('2').set(1);
  hook.deliver(HookedInput::Kind::KeyDown, '1', false);
  hook.deliver(HookedInput::Kind::KeyDown, '2', true);
  hook.deliver(HookedInput::Kind::MouseDown, 1, false);
  KeyStateSnapshot snapshot;
  person.read(wanted, snapshot);
  EXPECT_TRUE(snapshot.down('1'));
  EXPECT_FALSE(snapshot.down('2')) << "the program's own";
  EXPECT_FALSE(snapshot.down(1)) << "a mouse button is no key";
  hook.deliver(HookedInput::Kind::KeyUp, '1', false);
  hook.deliver(HookedInput::Kind::KeyDown, 1, false);  // a key with a mouse button's code
  hook.deliver(HookedInput::Kind::KeyUp, 1, false);
  person.read(wanted, snapshot);
  EXPECT_EQ(snapshot.of('1'), 0);
  // A key event with code 1 counts, whereas the earlier mouse-down with the same code did not. The
  // release came before this read, so only the pressed-since reading remains.
  EXPECT_GT(snapshot.of(1), 0) << "pressed since the previous reading";
  person.read(wanted, snapshot);
  EXPECT_EQ(snapshot.of(1), 0);
}

TEST_F(HotkeyRuleTest, AKeyWhoseReleaseWasNeverSeenIsLetGoOnceTheSystemHasHadItUpAWhile) {
  // Alt went up where the hook could not see it: the system never showed it down.
  person.on_key(Alt, true, false);
  const Case press_1{"1 alone, after a stale Alt", {'1', 0},
                     {{}, {}, {}, {person_down('1')}, {person_up('1')}, {}}, 0};
  EXPECT_EQ(fires_of(press_1), 0) << "at first Alt still counts as held";
  // Each tick reads the system with Alt up; after stale_reads such readings, PersonKeyState treats
  // the stale Alt as let go.
  for (int i = 0; i < PersonKeyState::stale_reads; ++i) clock.tick();
  // With Alt now counted as up, 1 alone is a full match and fires once.
  EXPECT_EQ(fires_of({"1 alone, later", {'1', 0}, {{person_down('1')}, {person_up('1')}, {}}, 0}), 1);
}

TEST(PersonKeyState, TellsOfEachPressOfThePersonsOnceHoweverLongItIsHeld) {
  struct NoSystem : KeyStateSource {
    void read(const KeySet&, KeyStateSnapshot& snapshot) override { snapshot = {}; }
  } system;
  PersonKeyState keys(system);
  std::vector<int32_t> presses;
  // Only down edges of keys that were up and not the program's own are reported, so the repeat of
  // 0x77 and both 0x78 events are left out.
  keys.on_press([&](int32_t code) { presses.push_back(code); });
  keys.on_key(0x77, true, false);
  keys.on_key(0x77, true, false);  // repeating while held
  keys.on_key(0x77, false, false);
  keys.on_key(0x78, true, true);  // the program's own
  keys.on_key(0x78, false, true);
  keys.on_key(0x77, true, false);
  keys.on_key(Pause, true, false);
  EXPECT_EQ(presses, (std::vector<int32_t>{0x77, 0x77, Pause}));
}

}  // namespace
