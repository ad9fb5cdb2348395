// The step editor on the real main window, driven by injected mouse and keyboard
// input as a user would drive it.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win32/window_text.h"
#include "tests/support/handled_main_window_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/list_view_rows_win.h"
#include "tests/support/message_pump_win.h"

namespace {

using namespace std::chrono_literals;

// Number, display text and code line of a row as the list control shows them.
struct Row {
  // Defaulted equality lets EXPECT_EQ compare whole vectors of rows field by field.
  std::string number, display, code;
  bool operator==(const Row&) const = default;
};

// gtest finds this overload through argument-dependent lookup, so a failed row comparison prints
// all three columns divided by bars instead of raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.number << " | " << r.display << " | " << r.code; }

// Some keys open a menu once the box has passed them on (the application key the
// box's context menu, Alt + letter the system menu); a menu loop would hold the
// test, so a thread timer closes any such menu soon after.
VOID CALLBACK end_menu(HWND, UINT, UINT_PTR id, DWORD) {
  // The timer was set with no window, so it fires only through this callback and is killed on its
  // first firing; it acts once, about 300 ms after the keys.
  KillTimer(nullptr, id);
  EndMenu();
}

// Each test gets a new HandledMainWindow. Counts such as click_until_rows(…, 1) assume the script
// list starts empty.
class StepEditorWindow : public ::testing::Test {
 protected:
  HWND control(std::string_view name) const { return main.control(name); }
  HWND list() const { return control(MainControls::ScriptList); }
  std::string text_of(std::string_view name) const { return window_text(control(name)); }
  // An edit box's selection: its first and one-past-last character.
  std::pair<DWORD, DWORD> selection_of(std::string_view name) const {
    DWORD begin = 0, end = 0;
    // EM_GETSEL writes the start and end character offsets into the two DWORDs whose addresses are
    // passed.
    SendMessageW(control(name), EM_GETSEL, reinterpret_cast<WPARAM>(&begin), reinterpret_cast<LPARAM>(&end));
    return {begin, end};
  }

  std::vector<Row> rows() const {
    std::vector<Row> out;
    // Column 0 is not read. Columns 1 to 3 fill number, display and code in that order.
    for (int i = 0; i < list_row_count(list()); ++i)
      out.push_back({list_item_text(list(), i, 1), list_item_text(list(), i, 2), list_item_text(list(), i, 3)});
    return out;
  }

  // A real click at the control's centre; waits until `done` or a short while.
  void click(std::string_view name, const std::function<bool()>& done = [] { return false; }) {
    click_at(centre_of(control(name)));
    // done is checked once before pumping: if it already holds, nothing is pumped. The default
    // done never holds, so a plain click always pumps for the full 300 ms.
    pump_until(done, done() ? 0ms : 300ms);
  }
  void click_until_rows(std::string_view name, int rows) {
    // The wait ends on an exact count, so a click that adds one row too many still runs to the
    // timeout.
    click(name, [&] { return list_row_count(list()) == rows; });
  }
  // Keys pressed into a box that has the keyboard focus; waits for its text to change.
  void press_into(std::string_view box, const std::vector<WORD>& keys) {
    SetFocus(control(box));
    // The sentinel "old" makes any change end the wait, including a change to empty. Cases that
    // expect "" therefore finish early and do not hang.
    set_window_text(control(box), "old");
    // The timer is started before the keys, so a menu they open is closed while pump_until is
    // running.
    SetTimer(nullptr, 0, 300, end_menu);
    press_keys(keys);
    pump_until([&] { return text_of(box) != "old"; }, 1s);
  }

  HandledMainWindow main;
};

// The position button's pair: the move is row 1 and its click is row 2. Other tests reuse the
// display and code with their own numbers.
const Row move_row{"1", "鼠标移动 120,455 ", R"(["鼠标移动","120","455",""])"};
const Row click_row{"2", "鼠标 -  左键单击 ", R"(["鼠标按键","左键","单击",""])"};

TEST_F(StepEditorWindow, ThePositionAddButtonAddsTheMoveAndItsClick) {
  set_window_text(control("编辑框_位置X"), "120");
  set_window_text(control("编辑框_位置Y"), "455");
  click_until_rows("按钮_加入位置", 2);
  EXPECT_EQ(rows(), (std::vector<Row>{move_row, click_row}));
}

TEST_F(StepEditorWindow, UncheckingClickAddsTheMoveAloneAndSwitchesTheLabel) {
  // This assumes the box starts checked. The click ends once it reads unchecked, and the label is
  // then read with no further wait.
  click("选择框单击", [&] { return SendMessageW(control("选择框单击"), BM_GETCHECK, 0, 0) == BST_UNCHECKED; });
  EXPECT_EQ(text_of("透明标签5"), "鼠标移动：");
  set_window_text(control("编辑框_位置X"), "-3");
  set_window_text(control("编辑框_位置Y"), "9");
  click_until_rows("按钮_加入位置", 1);
  EXPECT_EQ(rows(), (std::vector<Row>{{"1", "鼠标移动 -3,9 ", R"(["鼠标移动","-3","9",""])"}}));
  // A second click checks the box again, and the label takes a text different from both earlier
  // ones.
  click("选择框单击", [&] { return text_of("透明标签5") == "鼠标轨迹："; });
  EXPECT_EQ(text_of("透明标签5"), "鼠标轨迹：");
}

TEST_F(StepEditorWindow, TheMouseButtonLineUsesItsTwoLists) {
  // Indexes 2 and 3 are the entries that give the 右键 and 放开 fields in the expected row.
  SendMessageW(control("组合框2"), CB_SETCURSEL, 2, 0);
  SendMessageW(control("组合框3"), CB_SETCURSEL, 3, 0);
  click_until_rows("按钮_加入鼠标", 1);
  EXPECT_EQ(rows(), (std::vector<Row>{{"1", "鼠标 -  右键放开 ", R"(["鼠标按键","右键","放开",""])"}}));
}

TEST_F(StepEditorWindow, AKeyPressedInTheKeyBoxIsAddedAndTheActionReturnsToTap) {
  press_into("编辑框1", {VK_SHIFT, 'A'});
  EXPECT_EQ(text_of("编辑框1"), "A");
  // Index 1 is what gives 按住 in the row. The checks below show that adding puts the list back at
  // index 0, returns the focus to the key box and selects its one character.
  SendMessageW(control("组合框1"), CB_SETCURSEL, 1, 0);
  click_until_rows("按钮_加入按键", 1);
  EXPECT_EQ(rows(), (std::vector<Row>{{"1", R"(按键 - [ 按住 ] "A")", R"(["键盘按键","按住","A",""])"}}));
  EXPECT_EQ(SendMessageW(control("组合框1"), CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(GetFocus(), control("编辑框1"));
  EXPECT_EQ(selection_of("编辑框1"), (std::pair<DWORD, DWORD>{0, 1}));
}

TEST_F(StepEditorWindow, ATypedWaitKeepsItsTextAndAZeroWaitAddsNothingButTakesTheFocus) {
  SetFocus(control("编辑框2"));
  // Selecting everything first makes the first typed digit replace whatever the box held.
  SendMessageW(control("编辑框2"), EM_SETSEL, 0, -1);
  press_keys({'0'});
  press_keys({'2'});
  press_keys({'0'});
  press_keys({'0'});
  pump_until([&] { return text_of("编辑框2") == "0200"; }, 1s);
  ASSERT_EQ(text_of("编辑框2"), "0200");
  click_until_rows("按钮_加入延迟", 1);
  // The display drops the leading zero (200), while the code keeps the text as typed ("0200").
  EXPECT_EQ(rows(), (std::vector<Row>{{"1", "等待时间 -  200", R"(["等待时间","0200","毫秒",""])"}}));

  // This button resets the box to "0", not to empty.
  click("按钮_删除延迟", [&] { return text_of("编辑框2") == "0"; });
  EXPECT_EQ(text_of("编辑框2"), "0");
  // With "0" in the box, adding creates no row; the click only moves the focus back and selects
  // the "0".
  click("按钮_加入延迟", [&] { return GetFocus() == control("编辑框2"); });
  EXPECT_EQ(list_row_count(list()), 1);
  EXPECT_EQ(GetFocus(), control("编辑框2"));
  EXPECT_EQ(selection_of("编辑框2"), (std::pair<DWORD, DWORD>{0, 1}));
}

TEST_F(StepEditorWindow, ACombinationPressedInItsBoxIsAdded) {
  press_into("编辑框3", {VK_CONTROL, 'C'});
  EXPECT_EQ(text_of("编辑框3"), "Ctrl + C");
  click_until_rows("按钮_加入组合", 1);
  EXPECT_EQ(rows(), (std::vector<Row>{{"1", R"(按键 - [ 组合 ] "Ctrl + C")", R"(["组合按键","Ctrl + C",""])"}}));
  EXPECT_EQ(GetFocus(), control("编辑框3"));
  // 0 to 8 spans all of "Ctrl + C", which is 8 characters.
  EXPECT_EQ(selection_of("编辑框3"), (std::pair<DWORD, DWORD>{0, 8}));
}

TEST_F(StepEditorWindow, TypedTextIsAddedTwiceByTwoClicks) {
  SetFocus(control("编辑框输入文本"));
  type_text("hi 你好");
  pump_until([&] { return text_of("编辑框输入文本") == "hi 你好"; }, 1s);
  click_until_rows("按钮_输入文本加入", 1);
  // A second click with unchanged text adds an identical row numbered 2.
  click_until_rows("按钮_输入文本加入", 2);
  const std::string code = R"(["输入文本","hi 你好",""])";
  EXPECT_EQ(rows(), (std::vector<Row>{{"1", R"(按键 - [ 输入 ] "hi 你好")", code}, {"2", R"(按键 - [ 输入 ] "hi 你好")", code}}));
}

struct KeyCase {
  std::string behaviour;
  std::string box;
  std::vector<WORD> keys;
  std::string shown;
};

TEST_F(StepEditorWindow, KeyBoxesShowWhatIsPressedInThem) {
  // press_into resets the box to "old" before each case. An expected "" therefore means the keys
  // cleared the box; it does not mean they were ignored.
  const KeyCase cases[] = {
      {"Shift + A", "编辑框1", {VK_SHIFT, 'A'}, "A"},
      {"application key", "编辑框1", {VK_APPS}, ""},
      {"keypad 5", "编辑框1", {VK_NUMPAD5}, "5"},
      {"keypad divide", "编辑框1", {VK_DIVIDE}, "/"},
      {"F4", "编辑框1", {VK_F4}, "F4"},
      {"Ctrl + C", "编辑框3", {VK_CONTROL, 'C'}, "Ctrl + C"},
      {"Ctrl alone", "编辑框3", {VK_CONTROL}, ""},
      {"A alone", "编辑框3", {'A'}, ""},
      {"Ctrl + Shift + keypad 5", "编辑框3", {VK_CONTROL, VK_SHIFT, VK_NUMPAD5}, "Ctrl + Shift + 5"},
      {"Alt + A", "编辑框3", {VK_MENU, 'A'}, "Alt + A"},
  };
  for (const KeyCase& c : cases) {
    press_into(c.box, c.keys);
    EXPECT_EQ(text_of(c.box), c.shown) << c.behaviour;
  }
  // Pressing keys into the boxes never adds a row by itself.
  EXPECT_EQ(list_row_count(list()), 0);
}

TEST_F(StepEditorWindow, EachClearButtonEmptiesItsBox) {
  const std::pair<std::string, std::string> cases[] = {
      {"按钮_删除按键", "编辑框1"}, {"按钮_删除组合", "编辑框3"}, {"按钮_删除输入文本", "编辑框输入文本"},
      {"按钮_删除坐标", "编辑框_位置X"}, {"按钮_删除坐标", "编辑框_位置Y"},
  };
  for (const auto& [button, box] : cases) {
    set_window_text(control(box), "9");
    // The init-capture copies box into the lambda.
    click(button, [&, box = box] { return text_of(box).empty(); });
    EXPECT_EQ(text_of(box), "") << button;
  }
}

TEST_F(StepEditorWindow, CapturesFromOtherThreadsFillTheBoxesAndAddWholePairs) {
  // The cursor is placed where move_row expects it, and a short pump lets the move settle before
  // the captures start.
  SetCursorPos(120, 455);
  pump_for(20ms);
  constexpr int per_thread = 10;
  // Each capture adds a move row and a click row. Two threads × 10 captures × 2 rows gives the 40
  // rows waited for below.
  auto capture = [&] {
    for (int i = 0; i < per_thread; ++i) main.handlers.step_editor().capture_cursor_position();
  };
  std::thread a(capture), b(capture);
  // This thread keeps pumping while the other threads capture. They are joined only once all the
  // rows are there.
  ASSERT_TRUE(pump_until([&] { return list_row_count(list()) == 4 * per_thread; }, 5s));
  a.join();
  b.join();
  EXPECT_EQ(text_of("编辑框_位置X"), "120");
  EXPECT_EQ(text_of("编辑框_位置Y"), "455");
  std::vector<Row> all = rows();
  // The rows are walked in pairs. Every even index must hold a move and the next one its click,
  // numbered i + 1 and i + 2, so no pair is ever split by the other thread.
  for (size_t i = 0; i < all.size(); i += 2) {
    EXPECT_EQ(all[i], (Row{std::to_string(i + 1), move_row.display, move_row.code}));
    EXPECT_EQ(all[i + 1], (Row{std::to_string(i + 2), click_row.display, click_row.code}));
  }
}

TEST_F(StepEditorWindow, InsertModeAddsAboveTheRowTheUserSelected) {
  // Two steps with empty displays and codes "A" and "B" are added directly, giving rows 0 and 1.
  for (const char* code : {"A", "B"}) main.script.add_step("", code, ScriptList::AddMode::Append);
  pump_for(20ms);
  // This clicks on row 1 ("B") so insert mode has a selected row to insert above.
  click_at(list_row_point(list(), 1));
  pump_until([&] { return main.script.selection() == 1; }, 1s);
  click("选择框插入", [&] { return SendMessageW(control("选择框插入"), BM_GETCHECK, 0, 0) == BST_CHECKED; });
  set_window_text(control("编辑框_位置X"), "120");
  set_window_text(control("编辑框_位置Y"), "455");
  // The pair is inserted above "B" and renumbered 2 and 3, and "B" moves down to index 3.
  click_until_rows("按钮_加入位置", 4);
  std::vector<Row> all = rows();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].code, "A");
  EXPECT_EQ(all[1], (Row{"2", move_row.display, move_row.code}));
  EXPECT_EQ(all[2], (Row{"3", click_row.display, click_row.code}));
  EXPECT_EQ(all[3].code, "B");
  // The selection follows "B" to its new index 3.
  EXPECT_EQ(list_selected_row(list()), 3);
}

// The key boxes pass keys on: Alt + F4 in the combination box still closes the window.
TEST_F(StepEditorWindow, AltF4InAKeyBoxStillClosesTheWindow) {
  press_into("编辑框3", {VK_MENU, VK_F4});
  // The window's handle becomes null once it has closed; the wait allows 2 s.
  EXPECT_TRUE(pump_until([&] { return main.handle() == nullptr; }, 2s));
}

}  // namespace
