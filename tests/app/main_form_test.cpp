/*
 * Checks the static layout that main_form() describes. It covers unique names, group parents,
 * containment and overlap of the added controls, the drop-down items, the run-mode defaults, the
 * list's menu, and which shortcut Delete and Ctrl+S fire for each focus. Places of grouped
 * controls are relative to their group box, so on_window adds the group's origin before overlaps
 * are compared.
 */
#include "app/main_form.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/recording_controls.h"
#include "platform/form_shortcuts.h"
#include "script/more_steps_controls.h"
#include "platform/split_text.h"

namespace {

TEST(MainForm, NamesAreUniqueAndGroupsExist) {
  std::set<std::string_view> names;
  for (const ControlLayout& c : main_form().controls) {
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    if (c.parent.empty()) continue;
    const ControlLayout* group = main_form().find(c.parent);
    ASSERT_NE(group, nullptr) << c.name;
    EXPECT_EQ(group->kind, ControlKind::GroupBox) << c.name;
  }
  // The form has 57 controls in all, so adding or removing any control changes this count.
  EXPECT_EQ(names.size(), 57u);
}

TEST(MainForm, GroupedControlsLieInsideTheirGroupAndTheWindow) {
  const Place window = main_form().place;
  for (const ControlLayout& c : main_form().controls) {
    // Timers are left out of every geometric check in this file.
    if (c.parent.empty() || c.kind == ControlKind::Timer) continue;
    const Place group = main_form().find(c.parent)->place;
    // A child's place is relative to its group, so its right and bottom edges are compared with
    // the group's width and height, not with its x and y.
    EXPECT_LE(c.place.x + c.place.width, group.width) << c.name;
    EXPECT_LE(c.place.y + c.place.height, group.height) << c.name;
    EXPECT_LE(group.x + group.width, window.width) << c.parent;
  }
}

// For example, a control at (5, 10) in a group placed at (100, 200) lands at (105, 210) on the
// window; ungrouped controls keep their place.
Place on_window(const ControlLayout& c) {
  Place p = c.place;
  if (!c.parent.empty()) {
    const Place group = main_form().find(c.parent)->place;
    p.x += group.x;
    p.y += group.y;
  }
  return p;
}

bool overlap(Place a, Place b) {
  // Edges are half-open, so touching rectangles do not overlap. A box at x 0 with width 10 and
  // another at x 10 fail 10 < 10 and pass the check.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(MainForm, TheAddedButtonsSitInTheStepsGroupOverNoOtherControl) {
  const std::pair<std::string_view, std::string_view> added[] = {
      {RecordingControls::RecordButton, "录制"},
      {MoreStepsControls::OpenButton, "更多步骤"},
  };
  for (const auto& [name, text] : added) {
    const ControlLayout* button = main_form().find(name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->kind, ControlKind::Button);
    EXPECT_EQ(button->text, text);
    EXPECT_EQ(main_form().find(button->parent)->text, "操作步骤");
    for (const ControlLayout& c : main_form().controls) {
      // The button itself and the group box that contains it are skipped; any other control it
      // touches fails.
      if (c.name == button->name || c.name == button->parent || c.kind == ControlKind::Timer) continue;
      EXPECT_FALSE(overlap(on_window(*button), on_window(c))) << name << " over " << c.name;
    }
  }
}

TEST(MainForm, TheRunSettingsPositionsButtonAndStatusLineSitOverNoOtherControl) {
  namespace M = MainControls;
  struct Added {
    std::string_view name;
    ControlKind kind;
    std::string_view text;
  };
  const Added added[] = {
      {"透明标签速度", ControlKind::Label, "速度"},     {M::SpeedBox, ControlKind::EditBox, "1"},
      {"透明标签随机", ControlKind::Label, "随机"},     {M::VariationBox, ControlKind::EditBox, "0"},
      {"透明标签百分比", ControlKind::Label, "%"},     {M::ShowPositionsButton, ControlKind::Button, "显示位置"},
      {M::RunStatus, ControlKind::Label, ""},
  };
  for (const Added& a : added) {
    const ControlLayout* mine = main_form().find(a.name);
    ASSERT_NE(mine, nullptr) << a.name;
    EXPECT_EQ(mine->kind, a.kind) << a.name;
    EXPECT_EQ(mine->text, a.text) << a.name;
    const Place p = on_window(*mine);
    EXPECT_LE(p.x + p.width, main_form().place.width) << a.name;
    for (const ControlLayout& c : main_form().controls) {
      // As above, the control's own group box is exempt because the control necessarily lies on
      // it.
      if (c.name == a.name || c.name == mine->parent || c.kind == ControlKind::Timer) continue;
      EXPECT_FALSE(overlap(p, on_window(c))) << a.name << " over " << c.name;
    }
  }
  // Grouped controls stay inside their group box (checked above); the status line is
  // below the list it reports on.
  EXPECT_GE(main_form().find(M::RunStatus)->place.y, 113 + 459);
}

TEST(MainForm, DropDownListsHoldTheStepWordsInOrder) {
  const std::pair<std::string_view, std::vector<std::string>> lists[] = {
      {"组合框2", {"左键", "中键", "右键"}},
      {"组合框3", {"单击", "双击", "按下", "放开"}},
      {"组合框1", {"单按", "按住", "松开"}},
  };
  for (const auto& [name, items] : lists) {
    const ControlLayout* c = main_form().find(name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, ControlKind::DropDownList);
    // The text holds the items joined by "|", in the order the list shows them.
    EXPECT_EQ(split_text(c->text, "|"), items) << name;
  }
}

TEST(MainForm, RunModeStartsWithCountCheckedAndItsBoxEnabled) {
  const auto& f = main_form();
  // Checked and Disabled are bits of the control's style, so each is tested with a mask.
  EXPECT_TRUE(f.find(MainControls::CountRadio)->style & ControlStyle::Checked);
  EXPECT_FALSE(f.find(MainControls::IntervalRadio)->style & ControlStyle::Checked);
  EXPECT_FALSE(f.find(MainControls::CountBox)->style & ControlStyle::Disabled);
  EXPECT_TRUE(f.find(MainControls::IntervalBox)->style & ControlStyle::Disabled);
  ASSERT_EQ(f.menus.size(), 1u);
  EXPECT_EQ(f.menus[0].name, " 删除菜单 ");
  ASSERT_EQ(f.menus[0].items.size(), 6u);
  EXPECT_EQ(f.menus[0].items[5], "从此行执行") << "after the list editor's five";
}

// Delete and Ctrl + S: what each does, and where the focus must be. Nowhere do they
// fire in the two key boxes.
TEST(MainForm, DeleteOnTheListIsTheMenusDeleteAndCtrlSIsTheSaveButtonButNotInTheKeyBoxes) {
  // 0x2E is Delete's virtual-key code, here with no modifiers.
  const KeyEvent del{0x2E, 0}, ctrl_s{'S', KeyEventModifiers::Ctrl};
  // Gives "control" or "control/item" for the shortcut that fires with that key and focus, or
  // "none".
  auto fired = [](KeyEvent key, std::string_view focused) {
    std::optional<std::size_t> found = find_shortcut(main_form(), key, focused);
    if (!found) return std::string("none");
    const ShortcutLayout& s = main_form().shortcuts[*found];
    return std::string(s.control) + (s.item.empty() ? "" : "/" + std::string(s.item));
  };
  const std::string menu_delete = std::string(MainControls::ListMenu) + "/删除代码";
  // The empty name stands for no focused control at all.
  std::vector<std::string_view> focused{""};
  for (const ControlLayout& c : main_form().controls) focused.push_back(c.name);
  for (std::string_view name : focused) {
    const bool key_box = name == "编辑框1" || name == "编辑框3";
    // Ctrl+S clicks the save button from anywhere except the two key boxes, where the keystroke
    // stays with the box.
    EXPECT_EQ(fired(ctrl_s, name), key_box ? "none" : "按钮5保存本方案") << name;
    // Delete fires only while the script list has focus, and then acts as the list menu's delete
    // item.
    EXPECT_EQ(fired(del, name), name == MainControls::ScriptList ? menu_delete : "none") << name;
  }
}

}  // namespace
