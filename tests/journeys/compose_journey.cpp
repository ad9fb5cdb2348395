// Composing a script in the running program with the mouse and keyboard, then
// editing it through the list's menu and the code-edit dialog.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "app/code_edit_form.h"
#include "app/main_form.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/menu_robot_win.h"
#include "tests/support/script_composer_win.h"

namespace {

using namespace std::chrono_literals;

enum Item { EditCode, DeleteCode, MoveUp, MoveDown, DeleteAll };
const int menu_items = static_cast<int>(main_form().menus.front().items.size());

class Compose : public ::testing::Test {
 protected:
  void SetUp() override { app.to_front(); }

  void pick(int row, Item item) {
    std::atomic<bool> acted{false};
    DWORD process = 0;
    GetWindowThreadProcessId(app.main_window(), &process);
    MenuRobot robot(
        [&](HWND menu) {
          click_menu_item(menu, item, menu_items, MouseButton::Left);
          acted = true;
        },
        process);
    click_at(app.list_row_point(row), MouseButton::Right);
    EXPECT_TRUE(app.wait_until([&] { return acted.load(); }));
  }

  // "number|display text|code line" of every row, read from the program's list.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (int i = 0; i < app.list_row_count(); ++i)
      out.push_back(app.list_cell(i, 1) + "|" + app.list_cell(i, 2) + "|" + app.list_cell(i, 3));
    return out;
  }

  AppDriver app;
  ScriptComposer compose{app};
};

const std::string wait_row = R"(1|等待时间 -  200|["等待时间","200","毫秒",""])";
const std::string key_row = R"(2|按键 - [ 单按 ] "A"|["键盘按键","单按","A",""])";
const std::string combination_row = R"(3|按键 - [ 组合 ] "Ctrl + C"|["组合按键","Ctrl + C",""])";
const std::string text_row = R"(4|按键 - [ 输入 ] "你好 world"|["输入文本","你好 world",""])";
const std::string mouse_row = R"(5|鼠标 -  左键单击 |["鼠标按键","左键","单击",""])";

TEST_F(Compose, StepsAddedThroughTheWindowThenEditedThroughTheMenuAndTheDialog) {
  compose.add_row("按钮_加入延迟", 1);
  compose.press_into("编辑框1", {VK_SHIFT, 'A'}, "A");
  compose.add_row("按钮_加入按键", 2);
  compose.press_into("编辑框3", {VK_CONTROL, 'C'}, "Ctrl + C");
  compose.add_row("按钮_加入组合", 3);
  compose.click("编辑框输入文本");
  type_text("你好 world");
  EXPECT_TRUE(app.wait_until([&] { return app.text("编辑框输入文本") == "你好 world"; }));
  compose.add_row("按钮_输入文本加入", 4);
  compose.add_row("按钮_加入鼠标", 5);
  ASSERT_EQ(rows(), (std::vector<std::string>{wait_row, key_row, combination_row, text_row, mouse_row}));

  // Insert mode: a wait lands above the row the user selected.
  compose.click("选择框插入");
  EXPECT_TRUE(app.wait_until([&] { return app.checked("选择框插入"); }));
  click_at(app.list_row_point(1));
  Sleep(200);  // the selection is the program's; nothing here shows when it has moved
  compose.add_row("按钮_加入延迟", 6);
  EXPECT_EQ(rows(), (std::vector<std::string>{wait_row, R"(2|等待时间 -  200|["等待时间","200","毫秒",""])", key_row,
                                              combination_row, text_row, mouse_row}));

  // The menu: move the mouse step up, then delete the first row.
  pick(5, MoveUp);
  EXPECT_TRUE(app.wait_until([&] { return app.list_cell(4, 3) == R"(["鼠标按键","左键","单击",""])"; }));
  EXPECT_EQ(app.list_cell(5, 3), R"(["输入文本","你好 world",""])");
  EXPECT_EQ(app.list_cell(5, 1), "5");
  pick(0, DeleteCode);
  EXPECT_TRUE(app.wait_until([&] { return app.list_row_count() == 5; }));
  EXPECT_EQ(app.list_cell(0, 1), "2");

  // The dialog: a mouse trajectory, which no builder makes, typed over the first row.
  double_click_at(app.list_row_point(0));
  HWND edit_dialog = nullptr;
  ASSERT_TRUE(app.wait_until([&] { return (edit_dialog = app.dialog()) != nullptr; }));
  HWND box = AppDriver::dialog_control(edit_dialog, code_edit_form(), "编辑框1");
  EXPECT_EQ(app.text_of(box), R"(["等待时间","200","毫秒",""])");
  click_at(centre_of(box));
  Sleep(100);  // the click places the caret; then select everything to type over it
  SendMessageTimeoutW(box, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, 5000, nullptr);
  type_text(R"( 　["鼠标轨迹","300","400"]  )");
  EXPECT_TRUE(app.wait_until([&] { return app.text_of(box).find("400") != std::string::npos; }));
  click_at(centre_of(AppDriver::dialog_control(edit_dialog, code_edit_form(), "按钮1")));
  EXPECT_TRUE(app.wait_until([&] { return !IsWindow(edit_dialog); }));
  EXPECT_TRUE(app.wait_until([&] { return app.list_cell(0, 3) == R"(["鼠标轨迹","300","400"])"; })) << app.list_cell(0, 3);
  EXPECT_EQ(app.list_cell(0, 2), "等待时间 -  200");

  pick(2, DeleteAll);
  EXPECT_TRUE(app.wait_until([&] { return app.list_row_count() == 0; }));
  EXPECT_TRUE(app.close());
}

}  // namespace
