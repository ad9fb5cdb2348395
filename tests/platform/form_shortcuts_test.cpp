#include "platform/form_shortcuts.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

namespace S = ControlStyle;
using M = std::optional<std::size_t>;

constexpr std::array controls{
    ControlLayout{"list", ControlKind::ReportList, {0, 0, 10, 10}, ""},
    ControlLayout{"text", ControlKind::EditBox, {0, 0, 10, 10}, ""},
    ControlLayout{"key", ControlKind::EditBox, {0, 0, 10, 10}, "", S::ReadOnly | S::KeyCapture},
    ControlLayout{"save", ControlKind::Button, {0, 0, 10, 10}, "save"},
};
constexpr int32_t del = 0x2E;
constexpr std::array shortcuts{
    ShortcutLayout{{del, 0}, "list", "menu", "delete"},
    ShortcutLayout{{'S', KeyEventModifiers::Ctrl}, {}, "save"},
};
constexpr FormLayout form{"Test", {0, 0, 100, 100}, "", controls, {}, shortcuts};

TEST(FormShortcuts, AKeyFiresItsShortcutWhereTheFocusMayBeAndNowhereInAKeyBox) {
  constexpr int ctrl = KeyEventModifiers::Ctrl, shift = KeyEventModifiers::Shift, alt = KeyEventModifiers::Alt;
  struct Case {
    std::string behaviour;
    KeyEvent key;
    std::string_view focused;
    M found;
  };
  const Case cases[] = {
      {"Delete on the list", {del, 0}, "list", 0},
      {"Delete elsewhere is the box's own", {del, 0}, "text", std::nullopt},
      {"Delete with no control focused", {del, 0}, "", std::nullopt},
      {"Shift + Delete is another key", {del, shift}, "list", std::nullopt},
      {"Ctrl + S in a text box", {'S', ctrl}, "text", 1},
      {"Ctrl + S on the list", {'S', ctrl}, "list", 1},
      {"Ctrl + S on a button", {'S', ctrl}, "save", 1},
      {"Ctrl + S with no control focused", {'S', ctrl}, "", 1},
      {"Ctrl + S in a key box is a key to show", {'S', ctrl}, "key", std::nullopt},
      {"Delete in a key box is a key to show", {del, 0}, "key", std::nullopt},
      {"S alone", {'S', 0}, "list", std::nullopt},
      {"Ctrl + Shift + S", {'S', ctrl | shift}, "list", std::nullopt},
      {"Ctrl + Alt + S", {'S', ctrl | alt}, "text", std::nullopt},
      {"Ctrl + D", {'D', ctrl}, "text", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(find_shortcut(form, c.key, c.focused), c.found) << c.behaviour;
}

TEST(FormShortcuts, AFormWithoutShortcutsFiresNone) {
  constexpr FormLayout plain{"Plain", {0, 0, 100, 100}, "", controls};
  EXPECT_EQ(find_shortcut(plain, {'S', KeyEventModifiers::Ctrl}, "text"), std::nullopt);
}

}  // namespace
