// Editing the script on the real main window: the list's pop-up menu picked with the
// mouse, the double click and the code-edit dialog, all through injected input.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "app/code_edit_form.h"
#include "app/main_form.h"
#include "platform/control_id.h"
#include "platform/dpi_scale.h"
#include "platform/win32/window_text.h"
#include "tests/support/handled_main_window_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/list_view_rows_win.h"
#include "tests/support/menu_robot_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/window_facts_win.h"

namespace {

using namespace std::chrono_literals;

enum Item { EditCode, DeleteCode, MoveUp, MoveDown, DeleteAll };
const int menu_items = static_cast<int>(main_form().menus.front().items.size());

class ListEditingWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* code : {"A", "B", "C"}) main.script.add_step(std::string("d") + code, code, ScriptList::AddMode::Append);
    pump_for(20ms);
  }

  HWND list() const { return main.control(MainControls::ScriptList); }
  HWND dialog() const { return main.code_edit_window(); }
  HWND dialog_control(std::string_view name) const {
    return GetDlgItem(dialog(), control_id(static_cast<size_t>(control_index(code_edit_form(), name))));
  }

  // "number:code:display" of each row the list control shows.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (int i = 0; i < list_row_count(list()); ++i)
      out.push_back(list_item_text(list(), i, 1) + ":" + list_item_text(list(), i, 3) + ":" + list_item_text(list(), i, 2));
    return out;
  }

  // Right-clicks the row and picks the item; the menu's top-left corner, if it came.
  std::optional<POINT> pick(int row, Item item, MouseButton button = MouseButton::Left) {
    return pick_at(list_row_point(list(), row), item, button);
  }
  std::optional<POINT> pick_at(POINT at, Item item, MouseButton button = MouseButton::Left) {
    return pick_after([&] { click_at(at, MouseButton::Right); }, item, button);
  }
  // Opens the menu with `open`, then, once it shows, runs `on_menu` and picks the item.
  std::optional<POINT> pick_after(const std::function<void()>& open, Item item, MouseButton button,
                                  const std::function<void()>& on_menu = {}) {
    std::optional<POINT> shown;
    std::atomic<bool> acted{false};
    {
      MenuRobot robot([&](HWND menu) {
        RECT r;
        GetWindowRect(menu, &r);
        shown = POINT{r.left, r.top};
        if (on_menu) on_menu();
        click_menu_item(menu, item, menu_items, button);
        acted = true;
      });
      open();
      pump_until([&] { return acted.load(); }, 5s);
    }
    pump_for(50ms);
    return shown;
  }

  void click_modify() {
    click_at(centre_of(dialog_control("按钮1")));
    pump_until([&] { return dialog() == nullptr; }, 2s);
  }

  void open_by_double_click(int row) {
    double_click_at(list_row_point(list(), row));
    pump_until([&] { return dialog() != nullptr && IsWindowVisible(dialog()); }, 2s);
    pump_for(50ms);
  }

  std::string dialog_text() const { return window_text(dialog_control("编辑框1")); }

  HandledMainWindow main;
};

TEST_F(ListEditingWindow, RightClickSelectsTheRowAndShowsTheMenuJustBesideTheCursor) {
  POINT at = list_row_point(list(), 1);
  std::optional<POINT> shown = pick(1, MoveUp);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->x, at.x + 3);
  EXPECT_EQ(shown->y, at.y + 3);
  // The move acted on the row under the cursor, which the list had selected first.
  EXPECT_EQ(rows(), (std::vector<std::string>{"1:B:dA", "2:A:dB", "3:C:dC"}));
  EXPECT_EQ(list_selected_row(list()), 1);
}

// A small drag with the right button held makes the list report the start of a drag
// instead of a right click; the user still meant the menu.
TEST_F(ListEditingWindow, ARightButtonDragOnARowShowsTheMenuForThatRow) {
  POINT from = list_row_point(list(), 2);
  POINT to{from.x + 12, from.y + 1};
  bool released = false;
  std::optional<POINT> shown = pick_after([&] { begin_drag(from, to, MouseButton::Right); }, MoveUp, MouseButton::Left,
                                          [&] {
                                            release_button(MouseButton::Right);
                                            released = true;
                                          });
  if (!released) release_button(MouseButton::Right);
  pump_for(150ms);
  ASSERT_TRUE(shown.has_value()) << "no menu";
  EXPECT_EQ(shown->x, to.x + 3);
  EXPECT_EQ(shown->y, to.y + 3);
  EXPECT_EQ(rows(), (std::vector<std::string>{"1:A:dA", "2:C:dB", "3:B:dC"}));
  EXPECT_EQ(list_selected_row(list()), 2);
}

struct MenuCase {
  std::string behaviour;
  int row;
  Item item;
  MouseButton button;
  std::vector<std::string> rows;
};

TEST_F(ListEditingWindow, MenuItemsPickedWithEitherButtonEditTheScript) {
  const MenuCase cases[] = {
      {"delete keeps the other numbers", 0, DeleteCode, MouseButton::Left, {"2:B:dB", "3:C:dC"}},
      {"delete with the right button", 2, DeleteCode, MouseButton::Right, {"1:A:dA", "2:B:dB"}},
      {"move up", 2, MoveUp, MouseButton::Right, {"1:A:dA", "2:C:dB", "3:B:dC"}},
      {"move down", 1, MoveDown, MouseButton::Left, {"1:A:dA", "2:C:dB", "3:B:dC"}},
      {"up on the first row", 0, MoveUp, MouseButton::Left, {"1:A:dA", "2:B:dB", "3:C:dC"}},
      {"down on the last row", 2, MoveDown, MouseButton::Left, {"1:A:dA", "2:B:dB", "3:C:dC"}},
      {"delete all", 1, DeleteAll, MouseButton::Left, {}},
  };
  for (const MenuCase& c : cases) {
    main.script.clear();
    for (const char* code : {"A", "B", "C"}) main.script.add_step(std::string("d") + code, code, ScriptList::AddMode::Append);
    pump_for(20ms);
    EXPECT_TRUE(pick(c.row, c.item, c.button).has_value()) << c.behaviour;
    EXPECT_EQ(rows(), c.rows) << c.behaviour;
  }
}

// Below the last row the list drops its selection, so the commands find no row.
TEST_F(ListEditingWindow, OnAnEmptyAreaTheMenuShowsAndItsCommandsChangeNothing) {
  RECT r;
  GetWindowRect(list(), &r);
  const POINT empty{r.left + 60, r.bottom - 20};
  const std::vector<std::string> unchanged{"1:A:dA", "2:B:dB", "3:C:dC"};
  for (Item item : {DeleteCode, MoveUp, MoveDown, EditCode}) {
    click_at(list_row_point(list(), 1));
    ASSERT_TRUE(pump_until([&] { return main.script.selection() == 1; }, 2s));
    EXPECT_TRUE(pick_at(empty, item).has_value()) << item;
    EXPECT_EQ(main.script.selection(), -1) << item;
    EXPECT_EQ(rows(), unchanged) << item;
  }
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog_text(), "");
  set_window_text(dialog_control("编辑框1"), "X");
  click_modify();
  EXPECT_EQ(rows(), unchanged);
}

TEST_F(ListEditingWindow, EditCodeOpensTheDialogAndModifyStoresTheTrimmedText) {
  ASSERT_TRUE(pick(1, EditCode).has_value());
  ASSERT_NE(dialog(), nullptr);
  EXPECT_TRUE(IsWindowVisible(dialog()));
  EXPECT_EQ(GetWindow(dialog(), GW_OWNER), main.handle());
  EXPECT_EQ(dialog_text(), "B");

  SetForegroundWindow(dialog());
  click_at(centre_of(dialog_control("编辑框1")));
  pump_for(50ms);
  SendMessageW(dialog_control("编辑框1"), EM_SETSEL, 0, -1);
  type_text(R"(  ["等待时间","500"])");
  press_keys({VK_RETURN});
  type_text("x　 ");
  pump_until([&] { return dialog_text().size() > 20; }, 2s);
  // Enter made a new line in the box instead of closing or confirming anything.
  EXPECT_EQ(dialog_text(), "  [\"等待时间\",\"500\"]\r\nx　 ");
  EXPECT_EQ(rows()[1], "2:B:dB");

  click_modify();
  EXPECT_EQ(dialog(), nullptr);
  // The line break, outside any text, is stored as a space: a code line is one line.
  EXPECT_EQ(rows(), (std::vector<std::string>{"1:A:dA", "2:[\"等待时间\",\"500\"] x:dB", "3:C:dC"}));
}

TEST_F(ListEditingWindow, TheDialogHasItsSizeNoCaptionAndItsTwoControls) {
  open_by_double_click(0);
  ASSERT_NE(dialog(), nullptr);
  int dpi = main.window.dpi();
  Place outer = rect_in_parent(dialog());
  EXPECT_EQ(outer.width, scale_length(380, dpi));
  EXPECT_EQ(outer.height, scale_length(236, dpi));
  EXPECT_EQ(window_text(dialog()), "");
  HWND box = dialog_control("编辑框1");
  EXPECT_EQ(class_name(box), "Edit");
  EXPECT_EQ(rect_in_parent(box), scale_place({8, 8, 352, 144}, dpi));
  LONG style = GetWindowLongW(box, GWL_STYLE);
  EXPECT_TRUE(style & ES_MULTILINE);
  EXPECT_TRUE(style & ES_WANTRETURN);
  EXPECT_FALSE(style & (WS_VSCROLL | WS_HSCROLL));
  HWND button = dialog_control("按钮1");
  EXPECT_EQ(window_text(button), "修改");
  EXPECT_EQ(rect_in_parent(button), scale_place({130, 162, 96, 32}, dpi));
}

TEST_F(ListEditingWindow, OpeningAgainBringsTheOpenDialogForwardRefilled) {
  open_by_double_click(2);
  HWND first = dialog();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(dialog_text(), "C");
  set_window_text(dialog_control("编辑框1"), "abandoned");

  open_by_double_click(0);  // the main window stays usable
  EXPECT_EQ(dialog(), first);
  EXPECT_EQ(GetForegroundWindow(), first);
  EXPECT_EQ(dialog_text(), "A");
  set_window_text(dialog_control("编辑框1"), " Z ");
  click_modify();
  EXPECT_EQ(rows(), (std::vector<std::string>{"1:Z:dA", "2:B:dB", "3:C:dC"}));
}

TEST_F(ListEditingWindow, ModifyWritesTheRowSelectedWhenItIsClicked) {
  open_by_double_click(0);
  ASSERT_NE(dialog(), nullptr);
  click_at(list_row_point(list(), 2));
  ASSERT_TRUE(pump_until([&] { return main.script.selection() == 2; }, 2s));
  set_window_text(dialog_control("编辑框1"), "Y");
  // The owned dialog stays above the list, but unmanaged X windows do not keep that
  // order after the click raised the main window; the user would see the dialog on top.
  SetForegroundWindow(dialog());
  pump_for(50ms);
  click_modify();
  EXPECT_EQ(rows(), (std::vector<std::string>{"1:A:dA", "2:B:dB", "3:Y:dC"}));
}

TEST_F(ListEditingWindow, TheCloseBoxStoresNothing) {
  open_by_double_click(1);
  ASSERT_NE(dialog(), nullptr);
  set_window_text(dialog_control("编辑框1"), "lost");
  // What the close box sends: without a window manager, Wine's captions take no clicks.
  SendMessageW(dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
  pump_until([&] { return dialog() == nullptr; }, 2s);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(rows(), (std::vector<std::string>{"1:A:dA", "2:B:dB", "3:C:dC"}));

  open_by_double_click(1);  // a new dialog, filled anew
  EXPECT_EQ(dialog_text(), "B");
}

}  // namespace
