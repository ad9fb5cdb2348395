// The main window's handlers connect the step editor and the list editing.
#include <gtest/gtest.h>

#include "app/code_edit_form.h"
#include "app/main_form.h"
#include "app/main_window_handlers.h"
#include "tests/engine/fake_waits.h"
#include "tests/engine/recording_sink.h"
#include "tests/support/fixed_cursor.h"
#include "tests/support/memory_form.h"
#include "tests/support/memory_form_events.h"
#include "tests/support/memory_modeless_window.h"
#include "tests/support/queued_gui_thread.h"

namespace {

// Builds MainWindowHandlers over an in-memory form and events, a queued GUI thread, a cursor fixed
// at (10, 20), a fake clock and waiter, and a sink that records input. Pop-up menu requests are
// collected in menus rather than shown.
class EditingHandlers : public ::testing::Test {
 protected:
  ProcessState process;
  ScriptList script;
  MemoryForm form{main_form()};
  MemoryFormEvents events;
  QueuedGuiThread gui;
  FixedCursor cursor{ScreenPoint{10, 20}};
  MemoryModelessWindow code_edit_window{code_edit_form()};
  std::vector<ScreenPoint> menus;
  FakeClock clock;
  RecordingSink input{clock};
  FakeStopSignal stop;
  FakeWaiter waiter{clock, stop};
  // C++ initialises members in declaration order. Declaring handlers last means every member it
  // refers to already exists when it is built.
  MainWindowHandlers handlers{{process, script, form, events, gui, cursor, code_edit_window,
                               [this](ScreenPoint p) { menus.push_back(p); }, input, waiter, stop}};
};

TEST_F(EditingHandlers, AddButtonsAndTheCaptureReachTheScript) {
  events.click("按钮_加入延迟");
  handlers.step_editor().capture_cursor_position();
  // The capture's rows exist only after the queued GUI work runs. They are a move to the cursor's
  // (10, 20) and a left click, following the delay row.
  gui.run_pending();
  ASSERT_EQ(script.row_count(), 3);
  EXPECT_EQ(script.code_line(0), R"(["等待时间","200","毫秒",""])");
  EXPECT_EQ(script.code_line(1), R"(["鼠标移动","10","20",""])");
  EXPECT_EQ(script.code_line(2), R"(["鼠标按键","左键","单击",""])");
}

TEST_F(EditingHandlers, TheListOpensItsMenuAndTheDialogAndTheMenuEdits) {
  events.click("按钮_加入延迟");
  script.select(0);
  events.right_button(MainControls::ScriptList);
  // (13, 23) is the fixed cursor's (10, 20) moved 3 pixels right and down.
  EXPECT_EQ(menus, (std::vector<ScreenPoint>{{13, 23}}));
  events.double_click(MainControls::ScriptList);
  ASSERT_TRUE(code_edit_window.is_open());
  // The dialog's box holds the selected row's whole code line.
  EXPECT_EQ(code_edit_window.form().text("编辑框1"), script.code_line(0));
  events.choose(MainControls::ListMenu, "全部删除");
  EXPECT_EQ(script.row_count(), 0);
}

}  // namespace
