/*
 * Tests how HotkeySetting reads the start/stop hotkey from two configuration values, the text in
 * the edit section and the combination flag in the check section. It registers that hotkey after
 * Pause and shows the combination in force on the hotkey button. Two tables drive the same check:
 * one feeds the values directly through a reader lambda, the other reads whole config.ini texts
 * with ini_read. A last test checks that Pause comes first, on a 20 ms tick, and calls the capture
 * callback.
 */
#include "hotkeys/hotkey_setting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "storage/ini_text.h"
#include "tests/hotkeys/fake_hotkey_platform.h"
#include "tests/support/behaviour_name.h"
#include "tests/support/memory_form.h"

namespace {

// The two values the configuration file may hold; nothing for a missing key.
struct StoredHotkey {
  // Each of the two values is nullopt when its key is missing, which is a different case from a
  // present empty string.
  std::optional<std::string> text;
  std::optional<std::string> combination;
};

struct LoadCase {
  std::string behaviour;
  StoredHotkey stored;
  std::string caption;
  // Key code and modifier mask, with Alt 1, Ctrl 2, Shift 4 and Win 8; for example "Ctrl + Shift +
  // A" gives {65, 2 | 4 = 6}.
  HotkeyCombination registered;  // key 0: nothing registered
};

// Pieces are split on " + " exactly and matched by case; the flag 假 admits only a single name, and
// any other flag, including a missing or empty one, means a combination. When the text is absent
// the default Alt + 1 applies, while a present but unusable text registers nothing.
const std::vector<LoadCase> load_cases = {
    {"no file gives Alt + 1", {}, "Alt + 1", {49, 1}},
    {"a combination with the flag true", {"Ctrl + Shift + A", "真"}, "Ctrl + Shift + A", {65, 6}},
    {"a missing flag counts as a combination", {"Ctrl + Alt + F5", {}}, "Ctrl + Alt + F5", {116, 3}},
    {"an empty flag counts as a combination", {"Shift + F2", ""}, "Shift + F2", {113, 4}},
    {"a single key with the flag false", {"F4", "假"}, "F4", {115, 0}},
    {"a present empty text registers nothing", {"", "假"}, "", {0, 0}},
    {"a present empty text is not the default", {"", {}}, "", {0, 0}},
    {"a combination text with the flag false is one unknown name", {"Alt + 1", "假"}, "", {0, 0}},
    {"an unknown name registers nothing", {"Ctrl + Foo", "真"}, "", {0, 0}},
    {"a hand-written text without blanks is one unknown name", {"Ctrl+Q", "真"}, "", {0, 0}},
    {"names are matched by case", {"alt + 1", "真"}, "1", {49, 0}},
    {"the last key name counts", {"A + B", "真"}, "B", {66, 0}},
    {"a modifier named twice counts once", {"Alt + Alt + 1", "真"}, "Alt + 1", {49, 1}},
    {"the text in force is written as the dialog writes it", {"1 + Shift + Ctrl", "真"}, "Ctrl + Shift + 1", {49, 6}},
    {"a lone modifier key cannot fire and registers nothing", {"Shift", "假"}, "", {0, 0}},
    {"Pause alone", {"Pause", "假"}, "Pause", {19, 0}},
    {"Win is the left Windows key and needs its own bit", {"Win", "假"}, "Win", {91, 8}},
    {"Ctrl + Win", {"Ctrl + Win", "真"}, "Ctrl + Win", {91, 10}},
    {"any other flag counts as true", {"Alt + 2", "1"}, "Alt + 2", {50, 1}},
    {"blanks are part of the pieces", {"Alt +1", "真"}, "", {0, 0}},
};

// A fresh registry, main window and setting, started as the program starts them:
// Pause first, then the configured hotkey.
struct StartedSetting {
  // Pause is registered before the configured hotkey, as at startup; the toggle callback records
  // the combination it was given, and the capture callback does nothing here.
  explicit StartedSetting(HotkeySetting::ConfigReader read)
      : setting(registry, form, std::move(read), [this](HotkeyCombination hotkey) { toggled.push_back(hotkey); },
                [](intptr_t) {}) {
    setting.register_pause();
    setting.load_and_register();
  }

  // The caption shows `caption`, the hotkey in force; `registered` (key 0: nothing) is the start/stop
  // entry, and firing it toggles with that combination.
  void expect(const std::string& caption, HotkeyCombination registered) {
    EXPECT_EQ(form.text(hotkey_button), caption);
    // A key code of 0 means nothing is registered: the setting reports id 0 and Pause is the
    // registry's only entry.
    if (registered.key_code == 0) {
      EXPECT_EQ(setting.start_stop_hotkey_id(), 0);
      EXPECT_EQ(registry.entries().size(), 1u) << "only Pause";
      return;
    }
    // Ids count up from 1000001 in registration order, so Pause holds 1000001 and the configured
    // hotkey 1000002. The exception is a configured Pause alone, which gets Pause's own id
    // 1000001.
    const int32_t expected_id = registered == HotkeyCombination{19, 0} ? 1000001 : 1000002;
    ASSERT_EQ(setting.start_stop_hotkey_id(), expected_id);
    // An entry's index in entries() is its id minus 1000001.
    const HotkeyEntry& entry = registry.entries().at(static_cast<size_t>(expected_id - 1000001));
    EXPECT_EQ((HotkeyCombination{entry.key_code, entry.modifiers}), registered);
    EXPECT_EQ(entry.extra_key, 0);
    EXPECT_FALSE(entry.direct_call);
    // The entry's callback, called with its own id, must call the toggle exactly once with the
    // registered combination.
    entry.callback(entry.id);
    EXPECT_EQ(toggled, std::vector<HotkeyCombination>{registered}) << "the toggle learns its combination";
  }

  FakeKeys keys;
  FakeTick tick;
  FakeThreads threads;
  HotkeyRegistry registry{keys, tick, threads};
  MemoryForm form{main_form()};
  std::vector<HotkeyCombination> toggled;
  // The constructor's lambda captures `this` and writes to `toggled`, which is declared and
  // therefore constructed before `setting`.
  HotkeySetting setting;
};

class LoadTable : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadTable, RegistersTheCombinationAndShowsWhatIsInForce) {
  const LoadCase& c = GetParam();
  // The reader answers only the edit section's text key and the check section's combination key;
  // every other lookup reads as missing.
  StartedSetting started([&](std::string_view section, std::string_view key) -> std::optional<std::string> {
    if (section == HotkeyConfig::EditSection && key == HotkeyConfig::TextKey) return c.stored.text;
    if (section == HotkeyConfig::CheckSection && key == HotkeyConfig::CombinationKey) return c.stored.combination;
    return std::nullopt;
  });
  started.expect(c.caption, c.registered);
}

INSTANTIATE_TEST_SUITE_P(HotkeySetting, LoadTable, ::testing::ValuesIn(load_cases),
                         [](const auto& info) { return behaviour_name(info.param.behaviour); });

// The same through whole config.ini files, read as the profile functions read them.
struct FileCase {
  std::string behaviour;
  std::optional<std::string> file;  // nothing: no file
  std::string caption;
  HotkeyCombination registered;
};

// A file that lacks the text key, whether empty, garbage or holding the key in the wrong section,
// gives the default Alt + 1. A present empty value registers nothing. Hand-edited files may use LF
// lines, blanks around names and quotes around the value.
const std::vector<FileCase> file_cases = {
    {"no file", std::nullopt, "Alt + 1", {49, 1}},
    {"an empty file", "", "Alt + 1", {49, 1}},
    {"as the dialog writes it", "[编辑框]\r\n编辑框1热键=Ctrl + Shift + A\r\n[选择框]\r\n选择框1组合热键=真\r\n",
     "Ctrl + Shift + A", {65, 6}},
    {"a present empty value", "[编辑框]\r\n编辑框1热键=\r\n", "", {0, 0}},
    {"a combination stored as false", "[编辑框]\r\n编辑框1热键=Alt + 1\r\n[选择框]\r\n选择框1组合热键=假\r\n",
     "", {0, 0}},
    {"hand-edited: other case, blanks, LF lines, quotes",
     "[ 编辑框 ]\n  编辑框1热键 =  \"F4\"  \n[选择框]\n选择框1组合热键=假", "F4", {115, 0}},
    {"Win alone", "[编辑框]\r\n编辑框1热键=Win\r\n[选择框]\r\n选择框1组合热键=假\r\n", "Win", {91, 8}},
    {"garbage", "\x01\xff\xfe=]]][[\r\n\x81\x5c=\x00zz\r\n", "Alt + 1", {49, 1}},
    {"keys in the wrong sections", "[选择框]\r\n编辑框1热键=F2\r\n", "Alt + 1", {49, 1}},
};

class FileTable : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileTable, RegistersTheCombinationAndShowsWhatIsInForce) {
  const FileCase& c = GetParam();
  StartedSetting started([&](std::string_view section, std::string_view key) -> std::optional<std::string> {
    if (!c.file) return std::nullopt;
    // The value is read from the whole file text, with 10240 passed as the read limit.
    return ini_read(*c.file, section, key, 10240);
  });
  started.expect(c.caption, c.registered);
}

INSTANTIATE_TEST_SUITE_P(HotkeySetting, FileTable, ::testing::ValuesIn(file_cases),
                         [](const auto& info) { return behaviour_name(info.param.behaviour); });

TEST(HotkeySettingTest, PauseComesFirstWithTwentyMilliseconds) {
  FakeKeys keys;
  FakeTick tick;
  FakeThreads threads;
  HotkeyRegistry registry(keys, tick, threads);
  MemoryForm form(main_form());
  int captures = 0;
  HotkeySetting setting(
      registry, form, [](std::string_view, std::string_view) { return std::nullopt; }, [](HotkeyCombination) {},
      [&](intptr_t) { ++captures; });
  setting.register_pause();
  setting.load_and_register();
  // One entry is Pause and the other is the default Alt + 1, because the reader finds no value.
  ASSERT_EQ(registry.entries().size(), 2u);
  EXPECT_EQ(registry.entries()[0].id, 1000001);
  EXPECT_EQ(registry.entries()[0].key_code, 19);
  // A single 20 ms tick serves both entries, started once even though two hotkeys are registered.
  EXPECT_EQ(tick.periods, std::vector<int32_t>{20});
  keys.set({19});
  tick.tick();
  // FakeThreads queues the callback on tick and runs it only in run_all, so the capture count
  // changes only here.
  threads.run_all();
  EXPECT_EQ(captures, 1);
}

}  // namespace
