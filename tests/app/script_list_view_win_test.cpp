// The script list's virtual report list over its model.
#include "app/script_list_view_win.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/codepage.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/test_main_window_win.h"

namespace {

using namespace std::chrono_literals;

class ScriptListViewTest : public ::testing::Test {
 protected:
  HWND list() { return main.control(MainControls::ScriptList); }
  int item_count() { return static_cast<int>(SendMessageW(list(), LVM_GETITEMCOUNT, 0, 0)); }
  int shown_selection() {
    return static_cast<int>(SendMessageW(list(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  }
  // The buffer holds 4096 UTF-16 units. LVM_GETITEMTEXTW returns the number of units copied, and
  // the buffer is cut to that length before it is converted to UTF-8.
  std::string cell(int row, int column) {
    std::u16string buffer(4096, u'\0');
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = reinterpret_cast<wchar_t*>(buffer.data());
    item.cchTextMax = static_cast<int>(buffer.size());
    auto n = SendMessageW(list(), LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    buffer.resize(static_cast<size_t>(n));
    return codepage::from_utf16(buffer);
  }
  void click_row(int row) {
    RECT r{};
    // LVIR_BOUNDS in left asks for the whole row's rectangle.
    r.left = LVIR_BOUNDS;
    SendMessageW(list(), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
    // Aims 60 pixels in from the row's left edge at its vertical middle. The messages are posted,
    // so the pump must run before the selection shows.
    LPARAM at = MAKELPARAM(r.left + 60, (r.top + r.bottom) / 2);
    PostMessageW(list(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(list(), WM_LBUTTONUP, 0, at);
    pump_for(50ms);
  }
  int add(std::string_view code_line, ScriptList::AddMode mode = ScriptList::AddMode::Append) {
    // Every row added this way shows "显示 " before its code line.
    return main.script.add_step("显示 " + std::string(code_line), code_line, mode);
  }

  TestMainWindow main;
};

TEST_F(ScriptListViewTest, RowsShowNumberDisplayTextAndCodeLineBehindAnEmptyColumn) {
  add(R"(["鼠标移动","120","455",""])");
  // append_code_line gives a row with only a code line, so its number and display text are empty.
  // Column 0 is always empty.
  main.script.append_code_line(R"(["等待时间","200","毫秒",""])");
  ASSERT_EQ(item_count(), 2);
  const std::string expected[2][4] = {
      {"", "1", R"(显示 ["鼠标移动","120","455",""])", R"(["鼠标移动","120","455",""])"},
      {"", "", "", R"(["等待时间","200","毫秒",""])"},
  };
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 4; ++column) EXPECT_EQ(cell(row, column), expected[row][column]) << row << "," << column;
}

TEST_F(ScriptListViewTest, LongCodeLinesAreShownWhole) {
  // A line of more than 1500 characters must come back in full through the 4096-unit buffer.
  std::string line = "[\"输入文本\",\"" + std::string(1500, 'x') + "\",\"\"]";
  main.script.append_code_line(line);
  EXPECT_EQ(cell(0, 3), line);
}

TEST_F(ScriptListViewTest, EditsOfTheModelShowAtOnce) {
  for (int i = 0; i < 3; ++i) add("line " + std::to_string(i));
  main.script.set_code_line(1, "changed");
  EXPECT_EQ(cell(1, 3), "changed");
  main.script.delete_row(0);
  EXPECT_EQ(item_count(), 2);
  EXPECT_EQ(cell(0, 3), "changed");
  main.script.clear();
  EXPECT_EQ(item_count(), 0);
}

TEST_F(ScriptListViewTest, TheUsersSelectionGoesToTheModel) {
  for (int i = 0; i < 4; ++i) add("line " + std::to_string(i));
  click_row(2);
  EXPECT_EQ(main.script.selection(), 2);
  click_row(0);
  EXPECT_EQ(main.script.selection(), 0);
  EXPECT_EQ(shown_selection(), 0);
}

TEST_F(ScriptListViewTest, TheModelsSelectionIsShownAndMovesWithInsertionsAbove) {
  for (int i = 0; i < 3; ++i) add("line " + std::to_string(i));
  main.script.select(1);
  EXPECT_EQ(shown_selection(), 1);
  // Inserting above row 1 pushes the selected row to 2, and the view follows.
  add("inserted", ScriptList::AddMode::InsertAtSelection);
  EXPECT_EQ(main.script.selection(), 2);
  EXPECT_EQ(shown_selection(), 2);
  EXPECT_EQ(cell(1, 3), "inserted");
  EXPECT_EQ(cell(2, 3), "line 1");
  main.script.delete_row(0);  // a deletion above moves it up
  EXPECT_EQ(shown_selection(), 1);
  // Deleting the selected row leaves no selection, both in the model and in the view.
  main.script.delete_row(1);  // the selected row itself
  EXPECT_EQ(main.script.selection(), -1);
  EXPECT_EQ(shown_selection(), -1);
}

TEST_F(ScriptListViewTest, AnAddedRowIsScrolledWhollyIntoView) {
  for (int i = 0; i < 200; ++i) add("line " + std::to_string(i));
  auto top = static_cast<int>(SendMessageW(list(), LVM_GETTOPINDEX, 0, 0));
  auto per_page = static_cast<int>(SendMessageW(list(), LVM_GETCOUNTPERPAGE, 0, 0));
  EXPECT_GT(top, 0);
  EXPECT_LE(top, 199);
  // Row 199 lies wholly in view when top <= 199 < top + per_page.
  EXPECT_LT(199, top + per_page);  // the count per page counts only whole rows
  main.script.ensure_visible(10);
  top = static_cast<int>(SendMessageW(list(), LVM_GETTOPINDEX, 0, 0));
  EXPECT_LE(top, 10);
  EXPECT_LT(10, top + per_page);
}

TEST_F(ScriptListViewTest, RowsAddedOnAnotherThreadShowOnTheGuiThread) {
  std::atomic<bool> done{false};
  std::thread thread([&] {
    for (int i = 0; i < 50; ++i) main.script.append_code_line("from thread " + std::to_string(i));
    done = true;
  });
  // Appends from the other thread show only as the GUI thread's messages are pumped, so the test
  // pumps until the thread is done.
  bool finished = pump_until([&] { return done.load(); });
  thread.join();
  ASSERT_TRUE(finished);
  EXPECT_EQ(item_count(), 50);
  EXPECT_EQ(cell(49, 3), "from thread 49");
}

}  // namespace
