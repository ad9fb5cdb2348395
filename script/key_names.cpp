/*
 * Converts between key names and virtual-key codes using three tables. Digits and letters are
 * named by their own character and coded by its ASCII value. F1 to F16 take the consecutive codes
 * 112 to 127. The 36 other keys sit in a table that is searched in order. hotkey_text puts the
 * held modifiers' names ahead of a key's name.
 */
#include "script/key_names.h"

#include <array>

namespace {

struct KeyName {
  std::string_view name;
  int32_t code;
};

constexpr std::array<KeyName, 36> named_keys{{
    {"Win", 91},   {"Ctrl", 17},      {"Shift", 16},  {"Alt", 18},   {"Tab", 9},     {"Enter", 13},
    {"Pause", 19}, {"CapsLk", 20},    {"NmLk", 144},  {"ScrLk", 145}, {"Esc", 27},   {"Space", 32},
    {"PgUp", 33},  {"PgDn", 34},      {"Home", 36},   {"End", 35},   {"Ins", 45},    {"Del", 46},
    {";", 186},    {"=", 187},        {",", 188},     {"-", 189},    {".", 190},     {"/", 191},
    {"~", 192},    {"[", 219},        {"]", 221},     {"\\", 220},   {"'", 222},     {"*", 106},
    {"+", 107},    {"Backspace", 8},  {"Up", 38},     {"Down", 40},  {"Left", 37},   {"Right", 39},
}};

constexpr std::array<std::string_view, 16> function_keys{"F1",  "F2",  "F3",  "F4",  "F5",  "F6",
                                                          "F7",  "F8",  "F9",  "F10", "F11", "F12",
                                                          "F13", "F14", "F15", "F16"};

// Names of the digit and letter keys are the single characters themselves.
constexpr std::string_view characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool is_character_key(int32_t code) { return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'); }

}  // namespace

namespace KeyNameTable {

int32_t code_for_name(std::string_view name) {
  // Only uppercase matches here: "A" gives 65, while "a" falls through every table and gives 0.
  if (name.size() == 1 && is_character_key(name[0])) return name[0];
  for (size_t i = 0; i < function_keys.size(); ++i) {
    // The position in the table gives the code: "F1" at index 0 gives 112, and "F16" gives 127.
    if (function_keys[i] == name) return 112 + static_cast<int32_t>(i);
  }
  for (const KeyName& k : named_keys) {
    if (k.name == name) return k.code;
  }
  return 0;
}

std::string_view name_for_code(int32_t code) {
  // The view points into the static character string, so it stays valid after the return: 65 gives
  // "A".
  if (is_character_key(code)) return characters.substr(characters.find(static_cast<char>(code)), 1);
  if (code >= 112 && code <= 127) return function_keys[static_cast<size_t>(code - 112)];
  for (const KeyName& k : named_keys) {
    if (k.code == code) return k.name;
  }
  return {};
}

// With require_modifier set, a key pressed without modifiers gives empty text.
std::string hotkey_text(int32_t key_code, int modifiers, bool require_modifier) {
  std::string prefix;
  if (modifiers & KeyEventModifiers::Ctrl) prefix += "Ctrl + ";
  if (modifiers & KeyEventModifiers::Shift) prefix += "Shift + ";
  if (modifiers & KeyEventModifiers::Alt) prefix += "Alt + ";
  std::string result;
  if (!prefix.empty()) {
    // A modifier key pressed with other modifiers down, such as Ctrl with Shift held, names no key
    // of its own, so the text stays empty.
    if (key_code != 16 && key_code != 17 && key_code != 18) result = prefix + std::string(name_for_code(key_code));
  } else if (!require_modifier) {
    result = name_for_code(key_code);
  }
  // A lone modifier with no prefix is not a hotkey either.
  if (result == "Ctrl" || result == "Shift" || result == "Alt") result.clear();
  return result;
}

}  // namespace KeyNameTable
