#include "app/main_window_handlers.h"

#include <gtest/gtest.h>

#include "app/code_edit_form.h"
#include "app/main_form.h"
#include "app/more_steps_form.h"
#include "script/more_steps_controls.h"
#include "tests/engine/fake_screen.h"
#include "tests/engine/fake_waits.h"
#include "tests/engine/recording_sink.h"
#include "tests/support/memory_files.h"
#include "tests/support/memory_form.h"
#include "tests/support/fixed_cursor.h"
#include "tests/support/memory_form_events.h"
#include "tests/support/memory_modeless_window.h"
#include "tests/support/queued_gui_thread.h"

namespace {

// Cancels every dialog and has nothing to tell.
class NoPrompts : public SchemePrompts {
 public:
  std::string ask_save_path(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return {};
  }
  std::string timestamp_name() override { return "dated"; }
  void report_failure(std::string_view message) override { failures.emplace_back(message); }
  std::vector<std::string> failures;
};

class NoKeys : public KeyStateSource {
 public:
  void read(const KeySet&, KeyStateSnapshot& snapshot) override { snapshot = {}; }
};

class MainWindowHandlersTest : public ::testing::Test {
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
  MemoryFiles files;
  NoPrompts prompts;
  MemoryModelessWindow more_steps_window{more_steps_form()};
  FakeScreen screen{clock, {0, 0, 100, 100}, 0};
  NoKeys keys;
  MemoryModelessWindow run_end_window{run_end_notice_form()};
  MainWindowHandlers handlers{{process, script, form, events, gui, cursor, code_edit_window,
                               [this](ScreenPoint p) { menus.push_back(p); }, input, waiter, stop, files, prompts,
                               "C:\\prog\\data", more_steps_window, screen, keys, screen, clock,
                               run_end_window}};
};

TEST_F(MainWindowHandlersTest, InstallTheRunModeButtons) {
  events.click(MainControls::IntervalRadio);
  EXPECT_FALSE(form.enabled(MainControls::CountBox));
  EXPECT_TRUE(form.enabled(MainControls::IntervalBox));
  events.click(MainControls::CountRadio);
  EXPECT_TRUE(form.enabled(MainControls::CountBox));
  EXPECT_FALSE(form.enabled(MainControls::IntervalBox));
}

TEST_F(MainWindowHandlersTest, TheStartButtonAndTheClockRunTheScript) {
  process.virtual_desktop = {0, 0, 1000, 500};
  script.append_code_line(R"(["鼠标移动","500","250",""])");
  events.click(MainControls::StartButton);
  EXPECT_EQ(input.events(), (std::vector<InputRecord>{mouse(0xC001, 32768, 32768)}));
  EXPECT_FALSE(process.run_active);

  events.click(MainControls::IntervalRadio);
  form.set_checked(MainControls::CountRadio, false);
  form.set_checked(MainControls::IntervalRadio, true);
  events.click(MainControls::StartButton);
  EXPECT_TRUE(process.run_active);
  events.tick(MainControls::Clock);
  EXPECT_EQ(input.events().size(), 2u);
  handlers.run_control().toggle();
  EXPECT_FALSE(process.run_active);
}

TEST_F(MainWindowHandlersTest, ClosingTheWindowDuringACountRunStopsItAndReleasesWhatItHeld) {
  script.append_code_line(R"(["键盘按键","按住","F8",""])");
  script.append_code_line(R"(["等待时间","60000","毫秒",""])");
  script.append_code_line(R"(["键盘按键","按住","F9",""])");
  form.set_text(MainControls::CountBox, "3");
  // The close comes as a message handled inside the run's wait.
  waiter.during_wait = [this](int32_t) { events.close(); };
  events.click(MainControls::StartButton);

  EXPECT_FALSE(process.run_active);
  EXPECT_EQ(waiter.waits(), (std::vector<WaitRecord>{{"paced", 60000, false}}));
  std::vector<int32_t> keys;
  for (const InputRecord& r : input.events())
    if (r.kind == "key") keys.push_back(r.a);
  EXPECT_EQ(keys, (std::vector<int32_t>{0x77, 0x77})) << "F8 pressed, then released by the stop; F9 never";
}

TEST_F(MainWindowHandlersTest, ClosingTheWindowDuringAnIntervalRunStopsIt) {
  form.set_checked(MainControls::CountRadio, false);
  form.set_checked(MainControls::IntervalRadio, true);
  events.click(MainControls::StartButton);
  ASSERT_TRUE(process.run_active);
  events.close();
  EXPECT_FALSE(process.run_active);
  EXPECT_EQ(form.timer_period(MainControls::Clock), 0);
}

TEST_F(MainWindowHandlersTest, ClosingTheWindowWithNoRunStartsNone) {
  script.append_code_line(R"(["键盘按键","按住","F8",""])");
  events.close();
  EXPECT_FALSE(process.run_active);
  EXPECT_TRUE(input.events().empty());
  EXPECT_EQ(form.text(MainControls::StartButton), "开始执行");
}

TEST_F(MainWindowHandlersTest, AHotkeysToggleThatComesAfterTheWindowClosedStartsNothing) {
  script.append_code_line(R"(["键盘按键","按住","F8",""])");
  events.close();
  handlers.run_control().toggle();  // a hotkey's thread, a moment late
  EXPECT_FALSE(process.run_active);
  EXPECT_TRUE(input.events().empty()) << "no run nobody can see or stop";
}

TEST_F(MainWindowHandlersTest, AddButtonsAndTheCaptureReachTheScript) {
  events.click("按钮_加入延迟");
  handlers.step_editor().capture_cursor_position();
  gui.run_pending();
  ASSERT_EQ(script.row_count(), 3);
  EXPECT_EQ(script.code_line(0), R"(["等待时间","200","毫秒",""])");
  EXPECT_EQ(script.code_line(1), R"(["鼠标移动","10","20",""])");
  EXPECT_EQ(script.code_line(2), R"(["鼠标按键","左键","单击",""])");
}

TEST_F(MainWindowHandlersTest, TheListOpensItsMenuAndTheDialogAndTheMenuEdits) {
  events.click("按钮_加入延迟");
  script.select(0);
  events.right_button(MainControls::ScriptList);
  EXPECT_EQ(menus, (std::vector<ScreenPoint>{{13, 23}}));
  events.double_click(MainControls::ScriptList);
  ASSERT_TRUE(code_edit_window.is_open());
  EXPECT_EQ(code_edit_window.form().text("编辑框1"), script.code_line(0));
  events.choose(MainControls::ListMenu, "全部删除");
  EXPECT_EQ(script.row_count(), 0);
}

TEST_F(MainWindowHandlersTest, TheMoreStepsButtonOpensItsDialogOnce) {
  events.click(MoreStepsControls::OpenButton);
  events.click(MoreStepsControls::OpenButton);
  ASSERT_TRUE(more_steps_window.is_open());
  EXPECT_EQ(more_steps_window.created(), 1);
  EXPECT_EQ(more_steps_window.raised(), 1);
}

TEST_F(MainWindowHandlersTest, TheSchemeButtonsSaveLoadAndDeleteInTheDataFolder) {
  files.folders.insert("C:");
  handlers.schemes().prepare_data_directory();
  EXPECT_TRUE(files.folders.count("C:\\prog\\data"));
  script.append_code_line("A");
  events.click("按钮5保存本方案");
  EXPECT_EQ(files.files.at("C:\\prog\\data\\dated.vorn"), "A\r\n");
  EXPECT_EQ(form.selected_text("组合框2方案"), "dated.vorn");
  script.clear();
  events.click("按钮使用方案");
  EXPECT_EQ(script.code_line(0), "A");
  events.click("按钮删除方案");
  EXPECT_EQ(files.files.count("C:\\prog\\data\\dated.vorn"), 0u);
  EXPECT_TRUE(prompts.failures.empty());
}

}  // namespace
