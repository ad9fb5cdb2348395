// The key table's codes against the system's own virtual-key constants, a source
// independent of the table: a swapped pair (PgUp/PgDn, [ and ]) fails here.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "script/key_names.h"

namespace {

// Each pair is checked both ways, so a name pointing at the wrong constant and a constant carrying
// the wrong name both fail. Ctrl, Shift and Alt are the generic constants, not the left or right
// ones, and Win is VK_LWIN.
TEST(KeyNamesOnWindows, NamedKeysAreTheSystemsVirtualKeys) {
  const std::pair<const char*, int> cases[] = {
      {"Win", VK_LWIN},        {"Ctrl", VK_CONTROL},   {"Shift", VK_SHIFT},     {"Alt", VK_MENU},
      {"Tab", VK_TAB},         {"Enter", VK_RETURN},   {"Pause", VK_PAUSE},     {"CapsLk", VK_CAPITAL},
      {"NmLk", VK_NUMLOCK},    {"ScrLk", VK_SCROLL},   {"Esc", VK_ESCAPE},      {"Space", VK_SPACE},
      {"PgUp", VK_PRIOR},      {"PgDn", VK_NEXT},      {"Home", VK_HOME},       {"End", VK_END},
      {"Ins", VK_INSERT},      {"Del", VK_DELETE},     {";", VK_OEM_1},         {"=", VK_OEM_PLUS},
      {",", VK_OEM_COMMA},     {"-", VK_OEM_MINUS},    {".", VK_OEM_PERIOD},    {"/", VK_OEM_2},
      {"~", VK_OEM_3},         {"[", VK_OEM_4},        {"]", VK_OEM_6},         {"\\", VK_OEM_5},
      {"'", VK_OEM_7},         {"*", VK_MULTIPLY},     {"+", VK_ADD},           {"Backspace", VK_BACK},
      {"Up", VK_UP},           {"Down", VK_DOWN},      {"Left", VK_LEFT},       {"Right", VK_RIGHT},
  };
  for (const auto& [name, vk] : cases) {
    EXPECT_EQ(KeyNameTable::code_for_name(name), vk) << name;
    EXPECT_EQ(KeyNameTable::name_for_code(vk), name) << vk;
  }
}

// F1 to F16 must run on from VK_F1 without a gap. LOBYTE drops the shift-state byte that
// VkKeyScanW puts above the virtual key, leaving only the key that types the character.
TEST(KeyNamesOnWindows, FunctionDigitAndLetterKeysAreTheSystemsVirtualKeys) {
  for (int i = 1; i <= 16; ++i) {
    const std::string name = "F" + std::to_string(i);
    EXPECT_EQ(KeyNameTable::code_for_name(name), VK_F1 + i - 1) << name;
  }
  EXPECT_EQ(KeyNameTable::code_for_name("F17"), 0);
  for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
    // Digit and letter keys share their virtual-key codes with the characters.
    EXPECT_EQ(KeyNameTable::code_for_name(std::string(1, c)), LOBYTE(VkKeyScanW(static_cast<WCHAR>(c)))) << c;
  }
}

}  // namespace
