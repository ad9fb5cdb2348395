// The window used from the keyboard alone, as in any Windows dialog: a control has
// the focus from the start, Tab and Shift + Tab walk the controls in their order,
// Enter presses the focused button, Delete deletes the selected row and Ctrl + S
// saves, and the boxes that show a key take all of these as keys.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/app_driver_win.h"
#include "tests/support/dialog_hand_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/program_data_win.h"
#include "tests/support/script_composer_win.h"

namespace {

class KeyboardJourney : public ::testing::Test {
 protected:
  void SetUp() override { app.to_front(); }

  // True once the focus is in the control (an editable combo box's own edit field
  // included).
  bool focus_reaches(std::string_view control) const {
    const HWND wanted = app.control(control);
    return app.wait_until([&] {
      HWND focus = app.focus();
      return focus && (focus == wanted || IsChild(wanted, focus));
    });
  }

  AppDriver app;
  ScriptComposer compose{app};
};

TEST_F(KeyboardJourney, TabWalksTheControlsAndEnterPressesTheFocusedButton) {
  ASSERT_TRUE(focus_reaches("组合框2方案")) << "the first control has the focus at start";
  press_keys({VK_TAB});
  EXPECT_TRUE(focus_reaches("按钮5保存本方案"));
  press_keys({VK_TAB});
  EXPECT_TRUE(focus_reaches("按钮使用方案"));
  press_keys({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(focus_reaches("按钮5保存本方案"));

  // In the table's order: the text box, its clear button, its add button.
  compose.retype("编辑框输入文本", "ab");
  press_keys({VK_TAB});
  EXPECT_TRUE(focus_reaches("按钮_删除输入文本"));
  press_keys({VK_TAB});
  ASSERT_TRUE(focus_reaches("按钮_输入文本加入"));
  press_keys({VK_RETURN});
  ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == 1; }));
  EXPECT_EQ(app.list_cell(0, 3), R"(["输入文本","ab",""])");
  EXPECT_EQ(app.text("编辑框输入文本"), "ab");

  // Shift + Tab from the add button back to the clear button; Enter there clears.
  press_keys({VK_SHIFT, VK_TAB});
  ASSERT_TRUE(focus_reaches("按钮_删除输入文本"));
  press_keys({VK_RETURN});
  EXPECT_TRUE(app.wait_until([&] { return app.text("编辑框输入文本").empty(); }));
  EXPECT_EQ(app.list_row_count(), 1);
  EXPECT_TRUE(app.close());
}

TEST_F(KeyboardJourney, TheKeyBoxesTakeTabAndEnterAsKeys) {
  compose.press_into("编辑框1", {VK_RETURN}, "Enter");
  compose.press_into("编辑框1", {VK_TAB}, "Tab");
  EXPECT_EQ(app.focus(), app.control("编辑框1")) << "Tab stays in the box";
  compose.press_into("编辑框3", {VK_CONTROL, VK_TAB}, "Ctrl + Tab");
  compose.press_into("编辑框3", {VK_CONTROL, VK_RETURN}, "Ctrl + Enter");
  EXPECT_EQ(app.focus(), app.control("编辑框3"));
  EXPECT_EQ(app.list_row_count(), 0) << "Enter pressed no button";
  EXPECT_TRUE(app.close());
}

// Delete on the list does what the list menu's "删除代码" does, Ctrl + S what
// "保存本方案" does; in the key boxes they are keys to show.
TEST(KeyboardHabitsJourney, DeleteAndCtrlSDoWhatTheMenuAndTheButtonDoButAreKeysInTheKeyBoxes) {
  MissingDataFolder data;
  AppDriver app;
  app.to_front();
  ScriptComposer compose{app};
  compose.add_wait("200", 1);
  compose.add_text("ab", 2);
  compose.add_text("cd", 3);
  const std::string first = app.list_cell(0, 3), last = app.list_cell(2, 3);

  compose.press_into("编辑框1", {VK_DELETE}, "Del");
  compose.press_into("编辑框3", {VK_CONTROL, 'S'}, "Ctrl + S");
  EXPECT_EQ(wait_for_dialog(app.process_id(), u"保存文件", std::chrono::milliseconds(500)), nullptr);
  EXPECT_EQ(app.list_row_count(), 3);

  click_at(app.list_row_point(1));
  ASSERT_TRUE(app.wait_for_focus("超级列表框_代码框"));
  press_keys({VK_DELETE});
  ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == 2; }));
  EXPECT_EQ(app.list_cell(0, 3), first);
  EXPECT_EQ(app.list_cell(1, 3), last);

  press_keys({VK_CONTROL, 'S'});
  HWND dialog = wait_for_dialog(app.process_id(), u"保存文件");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(wait_until_typing_reaches(dialog));
  EXPECT_EQ(focused_text(dialog), u"按键.vorn");
  type_text("快捷键");
  press_keys({VK_RETURN});
  HWND box = app.control("组合框2方案");
  ASSERT_TRUE(app.wait_until([&] { return entries(box) == std::vector<std::wstring>{L"快捷键.vorn"}; }));
  EXPECT_EQ(data.read(L"快捷键.vorn"), first + "\r\n" + last + "\r\n");
  EXPECT_TRUE(app.close());
}

}  // namespace
