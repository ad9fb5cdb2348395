/*
 * Checks how an index into a form's control table maps to a command id and back. control_id adds
 * 1000 to the index. control_index finds an index by name or by id and returns -1 for a miss.
 * Shortcut ids come after every control's id and map back to their own table through
 * shortcut_index.
 */
#include "platform/control_id.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// With three controls, the only valid control ids are 1000 to 1002.
constexpr std::array controls{
    ControlLayout{"first", ControlKind::Button, {0, 0, 10, 10}, "a"},
    ControlLayout{"second", ControlKind::Label, {0, 0, 10, 10}, "b"},
    ControlLayout{"third", ControlKind::Timer, {0, 0, 10, 10}, ""},
};
constexpr FormLayout form{"Test", {0, 0, 100, 100}, "", controls};

TEST(ControlId, IsOneThousandPlusTheIndexInTheTable) {
  EXPECT_EQ(control_id(0), 1000);
  EXPECT_EQ(control_id(2), 1002);
}

TEST(ControlId, NamesAndIdsLeadBackToTheirIndex) {
  const std::pair<std::string_view, int> cases[] = {{"first", 0}, {"second", 1}, {"third", 2}, {"fourth", -1}, {"", -1}};
  for (auto [name, index] : cases) {
    EXPECT_EQ(control_index(form, name), index) << name;
    if (index >= 0) {
      EXPECT_EQ(control_index(form, control_id(static_cast<size_t>(index))), index) << name;
    }
  }
}

TEST(ControlId, IdsOutsideTheTableNameNoControl) {
  // 999 lies just before the first id and 1003 just past the last.
  for (int id : {0, 999, 1003, -1000, 65535}) EXPECT_EQ(control_index(form, id), -1) << id;
}

TEST(ControlId, ShortcutIdsLieBeyondEveryControlsAndLeadBackToTheirIndex) {
  static constexpr std::array shortcuts{
      ShortcutLayout{{'S', KeyEventModifiers::Ctrl}, {}, "first"},
      ShortcutLayout{{0x2E, 0}, {}, "first"},
  };
  constexpr FormLayout with_shortcuts{"Test", {0, 0, 100, 100}, "", controls, {}, shortcuts};
  EXPECT_EQ(shortcut_index(with_shortcuts, shortcut_id(0)), 0);
  EXPECT_EQ(shortcut_index(with_shortcuts, shortcut_id(1)), 1);
  // shortcut_id(2) is past the two shortcuts and shortcut_id(0) - 1 lies before them. A control id
  // never reads as a shortcut.
  for (int id : {shortcut_id(2), shortcut_id(0) - 1, control_id(0), control_id(1), 0})
    EXPECT_EQ(shortcut_index(with_shortcuts, id), -1) << id;
  // The reverse also holds: a shortcut id names no control.
  EXPECT_EQ(control_index(with_shortcuts, shortcut_id(0)), -1);
  // A command id is a WORD.
  EXPECT_LE(shortcut_id(shortcuts.size()), 0xFFFF);
}

}  // namespace
