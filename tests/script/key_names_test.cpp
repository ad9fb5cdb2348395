/*
 * Tests KeyNameTable, which maps the key names used in scripts to numeric key codes and back, and
 * writes hotkeys as text. Lookups are exact, and unknown input gives 0 or an empty string. The
 * modifiers argument is a bit set, as the hotkey cases show: 1 is Ctrl, 2 Shift and 4 Alt.
 */
#include "script/key_names.h"

#include <gtest/gtest.h>

#include "platform/split_text.h"

#include <set>
#include <string>

namespace {

// Lookup is case- and space-sensitive: "a", "enter" and " A" all give 0. "F17" lies past the last
// function key, F16 at 127.
TEST(KeyNames, LookUpNamesExactly) {
  const std::pair<std::string, int32_t> cases[] = {
      {"A", 65},   {"a", 0},      {"Z", 90},      {"0", 48},     {"9", 57},   {"F1", 112},
      {"F16", 127}, {"F17", 0},   {"Enter", 13},  {"End", 35},   {"Home", 36}, {"\\", 220},
      {"+", 107},  {"=", 187},    {"*", 106},     {"Win", 91},   {"", 0},     {" A", 0},
      {"A ", 0},   {"enter", 0},  {"Backspace", 8}, {"NmLk", 144}, {"'", 222}, {"~", 192},
  };
  for (const auto& [name, code] : cases) EXPECT_EQ(KeyNameTable::code_for_name(name), code) << name;
}

// 321 is 256 + 65 and gives "" rather than "A", so codes are not cut down to a byte; 109 and 111
// have no name.
TEST(KeyNames, LookUpCodes) {
  const std::pair<int32_t, std::string> cases[] = {
      {13, "Enter"}, {9, "Tab"}, {96, ""}, {0, ""}, {92, ""}, {93, ""}, {44, ""}, {128, ""},
      {109, ""},     {111, ""},  {65, "A"}, {53, "5"}, {127, "F16"}, {220, "\\"}, {-65, ""}, {256 + 65, ""},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(KeyNameTable::name_for_code(code), name) << code;
}

// Every name found between -1 and 300 must be new and must map back to its own code, and the
// number of names must equal entry_count.
TEST(KeyNames, TableHas88UniqueEntriesThatInvertEachOther) {
  std::set<std::string> names;
  for (int32_t code = -1; code <= 300; ++code) {
    std::string name(KeyNameTable::name_for_code(code));
    if (name.empty()) continue;
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(KeyNameTable::code_for_name(name), code) << name;
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(KeyNameTable::entry_count));
}

struct HotkeyCase {
  int32_t key;
  int modifiers;
  bool require_modifier;
  std::string expected;
};

// A modifier given as the main key yields "" whatever the flags. A nameless main key such as 93
// leaves the bare prefix "Ctrl + ". require_modifier turns a key without modifiers into "".
TEST(KeyNames, HotkeyTextPutsModifiersFirstInFixedOrder) {
  const HotkeyCase cases[] = {
      {65, 3, true, "Ctrl + Shift + A"},
      {65, 7, true, "Ctrl + Shift + Alt + A"},
      {65, 4, true, "Alt + A"},
      {65, 0, true, ""},
      {65, 0, false, "A"},
      {17, 0, true, ""},  // Ctrl alone
      {17, 0, false, ""},
      {16, 1, true, ""},  // Shift while Ctrl is held
      {18, 3, false, ""},
      {91, 0, false, "Win"},
      {91, 1, true, "Ctrl + Win"},
      {93, 1, true, "Ctrl + "},  // a key without a name leaves the prefix
      {93, 0, false, ""},
      {107, 1, true, "Ctrl + +"},
      {67, 1, true, "Ctrl + C"},
      {115, 0, false, "F4"},
      {49, 4, false, "Alt + 1"},
  };
  for (const HotkeyCase& c : cases) {
    EXPECT_EQ(KeyNameTable::hotkey_text(c.key, c.modifiers, c.require_modifier), c.expected)
        << c.key << " mods " << c.modifiers << " require " << c.require_modifier;
  }
}

// " + " also occurs inside "Ctrl + +", yet splitting on it still yields Ctrl and +, codes 17 and
// 107.
TEST(KeyNames, KeypadAddWithCtrlSplitsBackIntoKnownNames) {
  std::string text = KeyNameTable::hotkey_text(107, KeyEventModifiers::Ctrl, true);
  std::vector<int32_t> codes;
  for (const std::string& piece : split_text(text, " + ")) codes.push_back(KeyNameTable::code_for_name(piece));
  EXPECT_EQ(codes, (std::vector<int32_t>{17, 107}));
}

}  // namespace
