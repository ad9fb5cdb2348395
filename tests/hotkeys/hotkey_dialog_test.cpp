/*
 * Drives the start/stop hotkey dialog from end to end over a real registry and setting, using the
 * fake keys, the hand-driven tick and the deferred threads. Before each open, a scripted user is
 * set on the modal window; it presses keys in the box, reads the controls and clicks OK or leaves.
 * The save callback writes the box text and the checkbox into a map keyed "section/key", and the
 * setting reads from that same map. After each dialog the tests check the stored fields, the main
 * form's hotkey button text, the registry entry and which callbacks real key presses fire.
 */
#include "hotkeys/hotkey_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "script/key_names.h"
#include "tests/hotkeys/fake_hotkey_platform.h"
#include "tests/support/memory_modal_window.h"

namespace {

namespace D = HotkeyDialogControls;
using Config = std::map<std::string, std::string, std::less<>>;

// The dialog over the real registry and setting, its fields kept in a map as the
// configuration file keeps them.
class HotkeyDialogTest : public ::testing::Test {
 protected:
  // Pause is registered before the stored combination is loaded, so it takes the first slot, id
  // 1000001; the Pause test and entry() rely on this.
  HotkeyDialogTest() {
    setting.register_pause();
    setting.load_and_register();
  }

  // Looks a field up under "section/key", as the save callback writes it. An absent key gives
  // nullopt, but a present empty text gives an empty string, and the Shift-alone test shows the
  // setting treats the two differently.
  std::optional<std::string> read(std::string_view section, std::string_view key) const {
    auto it = config.find(std::string(section) + "/" + std::string(key));
    if (it == config.end()) return std::nullopt;
    return it->second;
  }
  // The first callback fills the box only when a text is stored. The second counts every save
  // attempt and, when writable is false, reports failure without touching config. The third
  // collects each message shown to the user.
  void open(MemoryModalWindow::User user) {
    window.user = std::move(user);
    show_hotkey_dialog({window, form, registry, setting,
                        [this](Form& dialog) {
                          if (auto text = read(HotkeyConfig::EditSection, HotkeyConfig::TextKey))
                            dialog.set_text(D::HotkeyBox, *text);
                        },
                        [this](const Form& dialog) {
                          ++saves;
                          if (!writable) return false;
                          config["编辑框/编辑框1热键"] = dialog.text(D::HotkeyBox);
                          config["选择框/选择框1组合热键"] = dialog.checked(D::CombinationBox) ? "真" : "假";
                          return true;
                        },
                        [this](std::string_view message) { told.emplace_back(message); }});
  }
  // Presses keys in the box and confirms; returns what the box showed.
  std::string choose(KeyEvent key, bool* checked = nullptr) {
    std::string shown;
    open([&](MemoryForm& dialog, MemoryFormEvents& events) {
      events.key_down(D::HotkeyBox, key);
      shown = dialog.text(D::HotkeyBox);
      if (checked) *checked = dialog.checked(D::CombinationBox);
      events.click(D::OkButton);
    });
    return shown;
  }
  // Entries sit in slot order from id 1000001, so id 1000002 is index 1; at() throws for id 0.
  const HotkeyEntry& entry(int32_t id) const { return registry.entries().at(static_cast<size_t>(id - 1000001)); }
  // What fires when the person presses these keys now.
  std::vector<std::string> fired_by(std::initializer_list<int> down) {
    // An empty reading comes first so that keys still latched from an earlier press are seen
    // released. The registry fires a held key only once until it reads it up, so without this step
    // a repeat of the same keys would fire nothing.
    keys.set({});
    tick.tick();
    keys.set(down);
    tick.tick();
    // The setting's callbacks are not direct, so they reach fired only when the queued threads
    // run.
    threads.run_all();
    auto result = std::move(fired);
    // A moved-from vector has unspecified contents, so it is cleared before the next use.
    fired.clear();
    return result;
  }

  Config config;
  FakeKeys keys;
  FakeTick tick;
  FakeThreads threads;
  // Members initialise in declaration order, so keys, tick and threads exist before the registry
  // takes them, and registry, form and fired exist before setting.
  HotkeyRegistry registry{keys, tick, threads};
  MemoryForm form{main_form()};
  std::vector<std::string> fired;
  HotkeySetting setting{registry, form, [this](auto s, auto k) { return read(s, k); },
                        [this](HotkeyCombination) { fired.push_back("toggle"); },
                        [this](intptr_t) { fired.push_back("capture"); }};
  MemoryModalWindow window;
  int saves = 0;
  bool writable = true;
  std::vector<std::string> told;
};

constexpr int Ctrl = KeyEventModifiers::Ctrl, Shift = KeyEventModifiers::Shift;

// Ctrl | Shift makes the box text "Ctrl + Shift + A" and checks the combination box.
TEST_F(HotkeyDialogTest, CtrlShiftAIsShownCheckedSavedAndRegistered) {
  bool checked = false;
  EXPECT_EQ(choose({'A', Ctrl | Shift}, &checked), "Ctrl + Shift + A");
  EXPECT_TRUE(checked);
  EXPECT_TRUE(window.closed_by_handler);
  EXPECT_EQ(config, (Config{{"编辑框/编辑框1热键", "Ctrl + Shift + A"}, {"选择框/选择框1组合热键", "真"}}));
  EXPECT_EQ(form.text(hotkey_button), "Ctrl + Shift + A");
  EXPECT_EQ(entry(setting.start_stop_hotkey_id()).key_code, 65);
  // Modifier bits 6 are Ctrl 2 plus Shift 4; fired_by then presses Shift 16, Ctrl 17 and A.
  EXPECT_EQ(entry(setting.start_stop_hotkey_id()).modifiers, 6);
  EXPECT_EQ(fired_by({16, 17, 'A'}), std::vector<std::string>{"toggle"});
  // Alt 18 with '1' is the default combination loaded when nothing is stored.
  EXPECT_TRUE(fired_by({18, '1'}).empty()) << "the old combination no longer fires";
}

TEST_F(HotkeyDialogTest, F4AloneIsUncheckedAndStoredAsFalse) {
  bool checked = true;
  EXPECT_EQ(choose({115, 0}, &checked), "F4");
  EXPECT_FALSE(checked);
  EXPECT_EQ(config["选择框/选择框1组合热键"], "假");
  EXPECT_EQ(fired_by({115}), std::vector<std::string>{"toggle"});
}

TEST_F(HotkeyDialogTest, ShiftAloneStoresAnEmptyTextAndNoHotkeyEvenAfterARestart) {
  EXPECT_EQ(choose({16, Shift}), "");
  EXPECT_EQ(config["编辑框/编辑框1热键"], "");
  // An id of 0 means no start/stop hotkey is registered.
  EXPECT_EQ(setting.start_stop_hotkey_id(), 0);
  EXPECT_TRUE(fired_by({18, '1'}).empty());

  // A second registry on its own tick, over the same form, keys and config, stands for the program
  // started again. It must take the stored empty text and not fall back to Alt + 1.
  FakeTick tick2;
  HotkeyRegistry registry2(keys, tick2, threads);
  HotkeySetting restarted(registry2, form, [this](auto s, auto k) { return read(s, k); }, [](HotkeyCombination) {},
                          [](intptr_t) {});
  restarted.register_pause();
  restarted.load_and_register();
  EXPECT_EQ(restarted.start_stop_hotkey_id(), 0) << "a present empty text is no default";
  EXPECT_EQ(form.text(hotkey_button), "");
}

TEST_F(HotkeyDialogTest, TheWindowsKeyWorksAsAHotkey) {
  // 91 is the left Windows key, which the registry counts as a modifier.
  EXPECT_EQ(choose({91, Ctrl}), "Ctrl + Win");
  EXPECT_EQ(config["编辑框/编辑框1热键"], "Ctrl + Win") << "the text stays as written";
  EXPECT_EQ(fired_by({17, 91}), std::vector<std::string>{"toggle"});
}

TEST_F(HotkeyDialogTest, PauseCapturesAgainOnceItIsNoLongerTheStartStopHotkey) {
  // Pause 19 with no modifiers matches the entry made by register_pause. The setting reuses that
  // slot, so Pause toggles instead of capturing until another key is chosen.
  choose({19, 0});
  EXPECT_EQ(setting.start_stop_hotkey_id(), 1000001) << "it takes over the Pause entry";
  EXPECT_EQ(fired_by({19}), std::vector<std::string>{"toggle"});
  choose({115, 0});
  EXPECT_EQ(fired_by({19}), std::vector<std::string>{"capture"});
  EXPECT_EQ(fired_by({115}), std::vector<std::string>{"toggle"});
}

TEST_F(HotkeyDialogTest, GoingBackToAnEarlierCombinationReactivatesItsEntry) {
  const int32_t alt_1 = setting.start_stop_hotkey_id();
  choose({115, 0});
  choose({'1', KeyEventModifiers::Alt});
  EXPECT_EQ(setting.start_stop_hotkey_id(), alt_1);
  // Pause, Alt + 1 and F4: choosing Alt + 1 again reuses its deactivated entry and adds no fourth.
  EXPECT_EQ(registry.entries().size(), 3u);
  EXPECT_EQ(fired_by({18, '1'}), std::vector<std::string>{"toggle"});
  EXPECT_TRUE(fired_by({115}).empty());
}

TEST_F(HotkeyDialogTest, ClosingItAnyOtherWaySavesAndChangesNothing) {
  config["编辑框/编辑框1热键"] = "Alt + 1";
  std::string restored;
  open([&](MemoryForm& dialog, MemoryFormEvents& events) {
    restored = dialog.text(D::HotkeyBox);
    // The script ends without clicking OK, so the dialog is closed some other way.
    events.key_down(D::HotkeyBox, {'Q', Ctrl});
  });
  EXPECT_EQ(restored, "Alt + 1") << "the dialog opens with the stored text";
  EXPECT_FALSE(window.closed_by_handler);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(form.text(hotkey_button), "Alt + 1");
  EXPECT_EQ(fired_by({18, '1'}), std::vector<std::string>{"toggle"});
}

TEST_F(HotkeyDialogTest, WithNothingStoredTheBoxShowsTheHotkeyInForceAndOkKeepsIt) {
  std::string shown;
  bool checked = false;
  // Nothing is stored, so the init callback sets nothing, and the box text comes from the setting
  // in force.
  open([&](MemoryForm& dialog, MemoryFormEvents& events) {
    shown = dialog.text(D::HotkeyBox);
    checked = dialog.checked(D::CombinationBox);
    events.click(D::OkButton);
  });
  EXPECT_EQ(shown, "Alt + 1");
  EXPECT_TRUE(checked);
  EXPECT_EQ(config["编辑框/编辑框1热键"], "Alt + 1");
  EXPECT_EQ(fired_by({18, '1'}), std::vector<std::string>{"toggle"});
}

TEST_F(HotkeyDialogTest, AStoredEmptyHotkeyOpensEmpty) {
  config["编辑框/编辑框1热键"] = "";
  // The setting is loaded again so that it sees the stored empty text before the dialog opens.
  setting.load_and_register();
  std::string shown = "?";
  open([&](MemoryForm& dialog, MemoryFormEvents&) { shown = dialog.text(D::HotkeyBox); });
  EXPECT_EQ(shown, "");
}

TEST_F(HotkeyDialogTest, ALoneModifierEmptiesTheBoxAndUnchecksIt) {
  open([&](MemoryForm& dialog, MemoryFormEvents& events) {
    events.key_down(D::HotkeyBox, {'A', Ctrl});
    EXPECT_TRUE(dialog.checked(D::CombinationBox));
    events.key_down(D::HotkeyBox, {17, 0});
    EXPECT_EQ(dialog.text(D::HotkeyBox), "");
    EXPECT_FALSE(dialog.checked(D::CombinationBox));
  });
}

TEST_F(HotkeyDialogTest, ATextThatNamesNoHotkeyIsRefusedAndSaysWhy) {
  const struct {
    const char* text;
    bool combination;
    const char* why;
  } cases[] = {
      {"Alt + 1", false, "不勾选“组合热键”时，整个文本须是一个键的名字。"},
      {"Ctrl+Q", true, "其中没有 Ctrl、Shift、Alt 之外的键名。"},
      {"Ctrl + Shift", true, "其中没有 Ctrl、Shift、Alt 之外的键名。"},
      {"Shift", false, "其中没有 Ctrl、Shift、Alt 之外的键名。"},
      {"Ctrl + Foo", true, "其中没有 Ctrl、Shift、Alt 之外的键名。"},
  };
  // Only told is reset each round. saves and closed_by_handler carry over between rounds but stay
  // at 0 and false, because every case is refused.
  for (const auto& c : cases) {
    told.clear();
    config["编辑框/编辑框1热键"] = c.text;  // as a hand-edited file restores it
    open([&](MemoryForm& dialog, MemoryFormEvents& events) {
      dialog.set_checked(D::CombinationBox, c.combination);
      events.click(D::OkButton);
    });
    EXPECT_FALSE(window.closed_by_handler) << c.text;
    EXPECT_EQ(saves, 0) << c.text;
    EXPECT_EQ(told, std::vector<std::string>{"“" + std::string(c.text) + "”不能用作热键：" + c.why +
                                             "\n请在框里按下要用的键。"});
    EXPECT_EQ(form.text(hotkey_button), "Alt + 1");
    EXPECT_EQ(fired_by({18, '1'}), std::vector<std::string>{"toggle"}) << "the hotkey in force stays";
  }
}

TEST_F(HotkeyDialogTest, AFailedSaveIsToldAndKeepsTheHotkeyInForce) {
  writable = false;
  choose({115, 0});
  // One save is attempted and fails, so the registry keeps Alt + 1 and never gets F4.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(told.size(), 1u);
  EXPECT_FALSE(window.closed_by_handler) << "the dialog stays open";
  EXPECT_EQ(form.text(hotkey_button), "Alt + 1");
  EXPECT_EQ(fired_by({18, '1'}), std::vector<std::string>{"toggle"});
  EXPECT_TRUE(fired_by({115}).empty());
}

TEST_F(HotkeyDialogTest, NoHotkeyFiresWhileTheDialogIsOpenNorForKeysStillHeldAfterIt) {
  open([&](MemoryForm&, MemoryFormEvents& events) {
    EXPECT_TRUE(fired_by({18, '1'}).empty()) << "the start/stop hotkey";
    EXPECT_TRUE(fired_by({19}).empty()) << "Pause";
    events.key_down(D::HotkeyBox, {'1', KeyEventModifiers::Alt});
    // Alt + 1 is left held as the dialog closes, with the key readings already showing it down.
    keys.set({18, '1'});
    tick.tick();
  });
  // No new press happens here: the keys read at the close are still down, so this tick must not
  // fire the restored hotkey.
  tick.tick();
  threads.run_all();
  EXPECT_TRUE(fired.empty()) << "Alt + 1, still held as the dialog closed";
  EXPECT_EQ(fired_by({18, '1'}), std::vector<std::string>{"toggle"}) << "pressed again";
  EXPECT_EQ(fired_by({19}), std::vector<std::string>{"capture"});
}

}  // namespace
