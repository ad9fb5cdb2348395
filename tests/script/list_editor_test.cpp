/*
 * Drives ListEditor through the list control's right-click, double-click and menu events, using
 * in-memory form events, a cursor fixed at a chosen point and a modeless window held in memory.
 * SetUp appends rows A, B and C with display texts dA, dB and dC. Each test reads the list back
 * through codes(), which writes every row as number, code line and display text.
 */
#include "script/list_editor.h"

#include <gtest/gtest.h>

#include "app/code_edit_form.h"
#include "tests/support/fixed_cursor.h"
#include "tests/support/memory_form_events.h"
#include "tests/support/memory_modeless_window.h"

namespace {

constexpr std::string_view menu = " 删除菜单 ";
constexpr std::string_view list_control = "超级列表框_代码框";

class ListEditorTest : public ::testing::Test {
 protected:
  // The editor is installed on events, the object through which each test sends its clicks and
  // menu choices.
  void SetUp() override {
    for (const char* code : {"A", "B", "C"}) list.add_step(std::string("d") + code, code, ScriptList::AddMode::Append);
    editor.install(events);
  }
  std::string codes() const {
    std::string out;
    for (int i = 0; i < list.row_count(); ++i) out += list.row(i).number + list.code_line(i) + list.row(i).display_text + " ";
    return out;
  }

  ScriptList list;
  MemoryModelessWindow window{code_edit_form()};
  CodeEditDialog dialog{list, window};
  FixedCursor cursor{ScreenPoint{500, 300}};
  std::vector<ScreenPoint> menus_shown;
  // Members are built in declaration order, so everything the editor holds a reference to exists
  // before it. events comes later, but it is only handed to the editor in SetUp.
  ListEditor editor{list, dialog, cursor, [this](ScreenPoint p) { menus_shown.push_back(p); }};
  MemoryFormEvents events;
};

// The menu appears 3 px right of and below the cursor: (500, 300) gives (503, 303) and (-40, 0)
// gives (-37, 3). With no cursor position the menu shows at (3, 3), as from (0, 0).
TEST_F(ListEditorTest, RightButtonShowsTheMenuJustBelowRightOfTheCursor) {
  events.right_button(list_control);
  cursor.move_to(ScreenPoint{-40, 0});
  events.right_button(list_control);
  cursor.move_to(std::nullopt);
  events.right_button(list_control);
  EXPECT_EQ(menus_shown, (std::vector<ScreenPoint>{{503, 303}, {-37, 3}, {3, 3}}));
  EXPECT_EQ(codes(), "1AdA 2BdB 3CdC ");
}

// created() == 1 shows that the second opening reused the dialog's window instead of making
// another.
TEST_F(ListEditorTest, DoubleClickAndEditCodeOpenTheDialogOnTheSelection) {
  list.select(2);
  events.double_click(list_control);
  ASSERT_TRUE(window.is_open());
  EXPECT_EQ(window.form().text("编辑框1"), "C");
  list.select(0);
  events.choose(menu, "编辑代码");
  EXPECT_EQ(window.form().text("编辑框1"), "A");
  EXPECT_EQ(window.created(), 1);
}

// Rows keep their numbers after a delete. The selection goes with the deleted row, so the second
// delete changes nothing.
TEST_F(ListEditorTest, DeleteRemovesTheSelectedRowAndKeepsTheOthersNumbers) {
  list.select(0);
  events.choose(menu, "删除代码");
  EXPECT_EQ(codes(), "2BdB 3CdC ");
  events.choose(menu, "删除代码");  // the deleted row's selection is gone
  EXPECT_EQ(codes(), "2BdB 3CdC ");
  list.select(1);
  events.choose(menu, "删除代码");
  EXPECT_EQ(codes(), "2BdB ");
}

struct MoveCase {
  std::string behaviour;
  int selected;
  std::vector<std::string> items;
  std::string rows;
};

// A move swaps code lines only; numbers and display texts stay put. The selection keeps its index,
// which is why moving up twice undoes itself. At either edge, or with no selection, nothing
// changes.
TEST_F(ListEditorTest, MovesSwapCodeLinesAndChangeNothingAtTheEdges) {
  const MoveCase cases[] = {
      {"up from the middle", 1, {"上移"}, "1BdA 2AdB 3CdC "},
      {"up twice puts them back", 1, {"上移", "上移"}, "1AdA 2BdB 3CdC "},
      {"down from the middle", 1, {"下移"}, "1AdA 2CdB 3BdC "},
      {"up then down", 1, {"上移", "下移"}, "1BdA 2CdB 3AdC "},
      {"up on the first row", 0, {"上移"}, "1AdA 2BdB 3CdC "},
      {"down on the last row", 2, {"下移"}, "1AdA 2BdB 3CdC "},
      {"down without selection", -1, {"下移"}, "1AdA 2BdB 3CdC "},
      {"up without selection", -1, {"上移"}, "1AdA 2BdB 3CdC "},
  };
  for (const MoveCase& c : cases) {
    // The fixture's list carries over from case to case, so each case first resets the code lines.
    for (int i = 0; i < 3; ++i) list.set_code_line(i, std::string(1, static_cast<char>('A' + i)));
    list.select(c.selected);
    for (const std::string& item : c.items) events.choose(menu, item);
    EXPECT_EQ(codes(), c.rows) << c.behaviour;
    EXPECT_EQ(list.selection(), c.selected) << c.behaviour;
  }
}

TEST_F(ListEditorTest, DeleteAllEmptiesTheListAndLeavesAnEmptyListEmpty) {
  list.select(1);
  events.choose(menu, "全部删除");
  EXPECT_EQ(list.row_count(), 0);
  EXPECT_EQ(list.selection(), -1);
  events.choose(menu, "全部删除");
  EXPECT_EQ(list.row_count(), 0);
}

// A row added by append_code_line has an empty number and display text, shown as "C " after the
// move. Editing it stores the typed text trimmed of its spaces and leaves the other two texts
// empty.
TEST_F(ListEditorTest, ALoadedRowKeepsItsEmptyTextsThroughMovesAndEdits) {
  list.append_code_line("L");
  list.select(3);
  events.choose(menu, "上移");
  EXPECT_EQ(codes(), "1AdA 2BdB 3LdC C ");
  events.choose(menu, "编辑代码");
  window.form().set_text("编辑框1", " K ");
  window.click("按钮1");
  EXPECT_EQ(list.row(3), (ScriptRow{"", "", "K"}));
}

}  // namespace
