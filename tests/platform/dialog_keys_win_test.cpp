// The dialog keys on the real main window: where the focus starts, the order that Tab
// and Shift + Tab walk, what Enter presses, and the boxes that take the keys.
#include "platform/win32/dialog_keys.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "tests/support/test_main_window_win.h"

namespace {

class DialogKeys : public ::testing::Test {
 protected:
  // The form name of the control holding the focus (an editable combo box holds it
  // in its own edit field); empty for none.
  std::string focused() const {
    for (const ControlLayout& c : main_form().controls) {
      HWND control = main.control(c.name);
      if (control && (GetFocus() == control || IsChild(control, GetFocus()))) return std::string(c.name);
    }
    return "";
  }
  // A key pressed where the focus is, through the dialog manager as the loops offer it.
  bool press(WPARAM key, bool shift = false, bool ctrl = false) {
    BYTE state[256] = {};
    if (shift) state[VK_SHIFT] = 0x80;
    if (ctrl) state[VK_CONTROL] = 0x80;
    SetKeyboardState(state);
    MSG m{GetFocus(), WM_KEYDOWN, key, 1, 0, {}};
    bool handled = handle_dialog_key(m);
    BYTE none[256] = {};
    SetKeyboardState(none);
    return handled;
  }

  TestMainWindow main;
};

// The form's controls that take the focus by Tab and are enabled at start, in the
// table's order; of a group of radio buttons only the checked one, as in a dialog;
// no box that takes Tab as a key.
std::vector<std::string> tab_stops() {
  std::vector<std::string> names;
  for (const ControlLayout& c : main_form().controls) {
    bool takes_focus = c.kind != ControlKind::Label && c.kind != ControlKind::GroupBox &&
                       c.kind != ControlKind::PictureBox && c.kind != ControlKind::Timer;
    bool unchecked_radio = c.kind == ControlKind::RadioButton && !(c.style & ControlStyle::Checked);
    bool key_box = c.style & ControlStyle::KeyCapture;  // Tab is a key there
    if (takes_focus && !unchecked_radio && !key_box && !(c.style & ControlStyle::Disabled)) names.emplace_back(c.name);
  }
  return names;
}

TEST_F(DialogKeys, TheFocusStartsOnTheFirstControlAndTabWalksThemInTheTablesOrder) {
  const std::vector<std::string> stops = tab_stops();
  ASSERT_GT(stops.size(), 20u);
  EXPECT_EQ(focused(), stops.front());
  std::vector<std::string> forward{focused()};
  for (size_t i = 0; i < stops.size(); ++i) {
    ASSERT_TRUE(press(VK_TAB));
    forward.push_back(focused());
  }
  std::vector<std::string> expected = stops;
  expected.push_back(stops.front());  // round to the first again
  EXPECT_EQ(forward, expected);

  std::vector<std::string> backward{focused()};
  for (size_t i = 0; i < stops.size(); ++i) {
    ASSERT_TRUE(press(VK_TAB, true));
    backward.push_back(focused());
  }
  EXPECT_EQ(std::vector<std::string>(backward.rbegin(), backward.rend()), expected);
}

TEST_F(DialogKeys, TabPassesOverADisabledControl) {
  main.form.focus("单选框间隔");
  ASSERT_TRUE(press(VK_TAB));
  EXPECT_EQ(focused(), "单选框执行次数") << "the interval box is disabled at start";
  main.form.set_enabled(MainControls::IntervalBox, true);
  main.form.focus("单选框间隔");
  ASSERT_TRUE(press(VK_TAB));
  EXPECT_EQ(focused(), MainControls::IntervalBox);
}

TEST_F(DialogKeys, ArrowsChooseAmongTheRadioButtonsOfAGroup) {
  std::vector<std::string> clicks;
  for (const char* radio : {"单选框间隔", "单选框执行次数"})
    main.form.on_click(radio, [&clicks, radio] { clicks.emplace_back(radio); });
  main.form.focus("单选框执行次数");
  ASSERT_TRUE(press(VK_UP));
  EXPECT_EQ(focused(), "单选框间隔");
  EXPECT_TRUE(main.form.checked("单选框间隔"));
  EXPECT_FALSE(main.form.checked("单选框执行次数"));
  ASSERT_TRUE(press(VK_DOWN));
  EXPECT_EQ(focused(), "单选框执行次数");
  EXPECT_TRUE(main.form.checked("单选框执行次数"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"单选框间隔", "单选框执行次数"}));

  ASSERT_TRUE(press(VK_TAB, true));
  EXPECT_EQ(focused(), "按钮热键") << "the unchecked radio button is no tab stop";
}

TEST_F(DialogKeys, EnterPressesTheFocusedButtonAndNothingElse) {
  std::vector<std::string> clicks;
  for (const char* button : {"按钮_加入延迟", "按钮_删除延迟", "按钮_加入按键"})
    main.form.on_click(button, [&clicks, button] { clicks.emplace_back(button); });
  main.form.focus("按钮_加入延迟");
  EXPECT_TRUE(press(VK_RETURN));
  main.form.focus("按钮_删除延迟");
  EXPECT_TRUE(press(VK_RETURN));
  main.form.focus("编辑框2");
  EXPECT_TRUE(press(VK_RETURN));
  main.form.focus("选择框单击");
  EXPECT_TRUE(press(VK_RETURN));
  EXPECT_EQ(clicks, (std::vector<std::string>{"按钮_加入延迟", "按钮_删除延迟"}));
  EXPECT_TRUE(main.form.checked("选择框单击")) << "Enter is no click of a check box";
}

TEST_F(DialogKeys, TheKeyBoxesTakeTabAndEnterAsKeys) {
  for (const char* box : {"编辑框1", "编辑框3"}) {
    std::vector<int32_t> keys;
    main.form.on_key_down(box, [&keys](KeyEvent e) { keys.push_back(e.key_code); });
    main.form.focus(box);
    EXPECT_TRUE(press(VK_TAB));
    EXPECT_TRUE(press(VK_RETURN));
    EXPECT_TRUE(press(VK_TAB, true));
    EXPECT_EQ(focused(), box);
    EXPECT_EQ(keys, (std::vector<int32_t>{VK_TAB, VK_RETURN, VK_TAB})) << box;
  }
}

// Delete on the list and Ctrl + S anywhere do what the list menu's delete and the save
// button do; in the key boxes they are keys to show, and fire nothing.
TEST_F(DialogKeys, DeleteOnTheListAndCtrlSFireTheMenuAndTheButtonButAreKeysInTheKeyBoxes) {
  std::vector<std::string> fired;
  main.form.on_menu_item(MainControls::ListMenu, "删除代码", [&fired] { fired.emplace_back("delete"); });
  main.form.on_click("按钮5保存本方案", [&fired] { fired.emplace_back("save"); });
  std::vector<KeyEvent> captured;
  for (const char* box : {"编辑框1", "编辑框3"})
    main.form.on_key_down(box, [&captured](KeyEvent e) { captured.push_back(e); });
  struct Case {
    std::string_view focus;
    WPARAM key;
    bool ctrl;
    std::vector<std::string> fired;
  };
  const std::vector<std::string> none, del{"delete"}, save{"save"};
  const Case cases[] = {
      {MainControls::ScriptList, VK_DELETE, false, del},  {MainControls::ScriptList, 'S', true, save},
      {"编辑框输入文本", VK_DELETE, false, none},         {"编辑框输入文本", 'S', true, save},
      {"组合框2方案", 'S', true, save},                   {"按钮_加入延迟", 'S', true, save},
      {MainControls::ScriptList, VK_DELETE, true, none},  {MainControls::ScriptList, 'S', false, none},
      {"编辑框1", VK_DELETE, false, none},                {"编辑框1", 'S', true, none},
      {"编辑框3", VK_DELETE, false, none},                {"编辑框3", 'S', true, none},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.focus) + (c.ctrl ? " Ctrl + " : " ") + std::to_string(c.key);
    fired.clear();
    captured.clear();
    main.form.focus(c.focus);
    ASSERT_EQ(focused(), c.focus);
    press(c.key, false, c.ctrl);
    EXPECT_EQ(fired, c.fired) << what;
    const bool key_box = c.focus == "编辑框1" || c.focus == "编辑框3";
    const std::vector<KeyEvent> shown{{static_cast<int32_t>(c.key), c.ctrl ? KeyEventModifiers::Ctrl : 0}};
    EXPECT_EQ(captured, key_box ? shown : std::vector<KeyEvent>{}) << what;
  }
}

TEST_F(DialogKeys, CtrlSPressesNoDisabledButton) {
  int saves = 0;
  main.form.on_click("按钮5保存本方案", [&saves] { ++saves; });
  main.form.set_enabled("按钮5保存本方案", false);
  main.form.focus(MainControls::ScriptList);
  EXPECT_TRUE(press('S', false, true)) << "the key is the shortcut's all the same";
  EXPECT_EQ(saves, 0);
}

TEST_F(DialogKeys, OtherWindowsAndOtherMessagesAreLeftToTheLoop) {
  MSG mouse{main.control("按钮_加入延迟"), WM_LBUTTONDOWN, 0, 0, 0, {}};
  EXPECT_FALSE(handle_dialog_key(mouse));
  HWND plain = CreateWindowExW(0, L"Edit", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 40, nullptr, nullptr, nullptr, nullptr);
  MSG tab{plain, WM_KEYDOWN, VK_TAB, 1, 0, {}};
  EXPECT_FALSE(handle_dialog_key(tab));
  DestroyWindow(plain);
}

}  // namespace
