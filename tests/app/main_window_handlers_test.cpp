/*
 * Drives MainWindowHandlers through in-memory form events and fakes for the clock, waiter, input
 * sink, files, screen, overlay and dialogs. It checks the wiring from the window's controls to
 * running, step editing, schemes, the status line, the position overlay and kept settings. Each
 * test clicks or ticks a control by name, then reads the form, script, recorded input or memory
 * files. Work posted to the GUI thread waits until gui.run_pending(), so tests see state both
 * before and after it.
 */
#include "app/main_window_handlers.h"

#include <gtest/gtest.h>

#include "app/code_edit_form.h"
#include "app/main_form.h"
#include "app/more_steps_form.h"
#include "script/more_steps_controls.h"
#include "tests/engine/fake_desktop_windows.h"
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
  // The save test expects dated.vorn, the name given here.
  std::string timestamp_name() override { return "dated"; }
  // The messages are kept so a test can assert that nothing failed.
  void report_failure(std::string_view message) override { failures.emplace_back(message); }
  std::vector<std::string> failures;
};

class NoKeys : public KeyStateSource {
 public:
  // Resetting the snapshot means no key ever reads as held.
  void read(const KeySet&, KeyStateSnapshot& snapshot) override { snapshot = {}; }
};

// Keeps the last positions shown and whether the overlay is up, for the tests to read.
class ListedOverlay : public PositionOverlay {
 public:
  void show(std::vector<ScriptPosition> positions) override { shown_positions = std::move(positions); up = true; }
  void hide() override { up = false; }
  bool shown() const override { return up; }
  std::vector<ScriptPosition> shown_positions;
  bool up = false;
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
  ListedOverlay overlay;
  FakeDesktopWindows desktop_windows{clock};
  // Declared last so every member it refers to is built first; screen is passed in two places.
  MainWindowHandlers handlers{{process, script, form, events, gui, cursor, code_edit_window,
                               [this](ScreenPoint p) { menus.push_back(p); }, input, waiter, stop, files, prompts,
                               overlay, "C:\\prog\\data", more_steps_window, screen, keys, screen, clock,
                               run_end_window, desktop_windows}};
};

TEST_F(MainWindowHandlersTest, InstallTheRunModeButtons) {
  // Only the enabled state of the two boxes is checked here.
  events.click(MainControls::IntervalRadio);
  EXPECT_FALSE(form.enabled(MainControls::CountBox));
  EXPECT_TRUE(form.enabled(MainControls::IntervalBox));
  events.click(MainControls::CountRadio);
  EXPECT_TRUE(form.enabled(MainControls::CountBox));
  EXPECT_FALSE(form.enabled(MainControls::IntervalBox));
}

TEST_F(MainWindowHandlersTest, TheStartButtonAndTheClockRunTheScript) {
  // (500, 250) is the middle of the 1000 × 500 virtual desktop, so both recorded coordinates are
  // 32768, half of 65536.
  process.virtual_desktop = {0, 0, 1000, 500};
  script.append_code_line(R"(["鼠标移动","500","250",""])");
  events.click(MainControls::StartButton);
  EXPECT_EQ(input.events(), (std::vector<InputRecord>{mouse(0xC001, 32768, 32768)}));
  // A count run finishes inside the click, so nothing is active afterwards.
  EXPECT_FALSE(process.run_active);

  events.click(MainControls::IntervalRadio);
  // The memory form does not check radios on a click, so the test sets both states by hand before
  // starting.
  form.set_checked(MainControls::CountRadio, false);
  form.set_checked(MainControls::IntervalRadio, true);
  events.click(MainControls::StartButton);
  // An interval run stays active. Each tick of Clock plays the script again, giving the second
  // move.
  EXPECT_TRUE(process.run_active);
  events.tick(MainControls::Clock);
  EXPECT_EQ(input.events().size(), 2u);
  // Toggling while a run is active stops it.
  handlers.run_control().toggle();
  EXPECT_FALSE(process.run_active);
}

TEST_F(MainWindowHandlersTest, ClosingTheWindowDuringACountRunStopsItAndReleasesWhatItHeld) {
  script.append_code_line(R"(["键盘按键","按住","F8",""])");
  script.append_code_line(R"(["等待时间","60000","毫秒",""])");
  script.append_code_line(R"(["键盘按键","按住","F9",""])");
  // Three passes are asked for, but the close in the first wait ends the run there.
  form.set_text(MainControls::CountBox, "3");
  // The close comes as a message handled inside the run's wait.
  waiter.during_wait = [this](int32_t) { events.close(); };
  events.click(MainControls::StartButton);

  EXPECT_FALSE(process.run_active);
  // Only the first step's 60000 ms wait was entered before the run stopped.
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
  // A timer period of 0 means the interval clock was stopped with the run.
  EXPECT_EQ(form.timer_period(MainControls::Clock), 0);
}

TEST_F(MainWindowHandlersTest, ClosingTheWindowWithNoRunStartsNone) {
  script.append_code_line(R"(["键盘按键","按住","F8",""])");
  events.close();
  EXPECT_FALSE(process.run_active);
  EXPECT_TRUE(input.events().empty());
  // The button keeps its start caption, showing no run began.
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
  // The menu point is the fixed cursor (10, 20) offset by 3 on each axis.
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
  // The second click raises the open dialog instead of creating another.
  EXPECT_EQ(more_steps_window.created(), 1);
  EXPECT_EQ(more_steps_window.raised(), 1);
}

TEST_F(MainWindowHandlersTest, TheSchemeButtonsSaveLoadAndDeleteInTheDataFolder) {
  // Only C: exists at first; preparing must create the data folder below it.
  files.folders.insert("C:");
  handlers.schemes().prepare_data_directory();
  EXPECT_TRUE(files.folders.count("C:\\prog\\data"));
  script.append_code_line("A");
  events.click("按钮5保存本方案");
  // The saved file holds each code line followed by CRLF.
  EXPECT_EQ(files.files.at("C:\\prog\\data\\dated.vorn"), "A\r\n");
  // The new scheme becomes the selection, which is what the use and delete buttons then act on.
  EXPECT_EQ(form.selected_text("组合框2方案"), "dated.vorn");
  script.clear();
  events.click("按钮使用方案");
  EXPECT_EQ(script.code_line(0), "A");
  events.click("按钮删除方案");
  EXPECT_EQ(files.files.count("C:\\prog\\data\\dated.vorn"), 0u);
  EXPECT_TRUE(prompts.failures.empty());
}

TEST_F(MainWindowHandlersTest, TheStatusLineAndTheRunningRowFollowTheRunOnlyOnTheGuiThread) {
  namespace M = MainControls;
  script.append_code_line(R"(["等待时间","100","毫秒",""])");
  script.append_code_line(R"(["等待时间","200","毫秒",""])");
  script.select(0);
  // Two rows and two passes give four waits, so four snapshots of each kind.
  form.set_text(M::CountBox, "2");
  struct Seen {
    std::string status;
    int running_row;
    int32_t refresh;
  };
  std::vector<Seen> in_waits, after_ticks;
  // Each wait records the status, running row and refresh period before and after the GUI queue
  // and a status-clock tick have run.
  waiter.during_wait = [&](int32_t) {
    in_waits.push_back({form.text(M::RunStatus), script.running_row(), form.timer_period(M::RunStatusClock)});
    gui.run_pending();  // the GUI thread's turn
    events.tick(M::RunStatusClock);
    after_ticks.push_back({form.text(M::RunStatus), script.running_row(), form.timer_period(M::RunStatusClock)});
  };
  events.click(M::StartButton);
  ASSERT_EQ(after_ticks.size(), 4u);
  EXPECT_EQ(in_waits[0].status, "") << "nothing shown from the run's own thread";
  EXPECT_EQ(in_waits[0].running_row, -1);
  EXPECT_EQ(in_waits[0].refresh, 0);
  const std::vector<std::pair<std::string, int>> expected = {
      {"第 1 / 2 遍　第 1 / 2 行", 0}, {"第 1 / 2 遍　第 2 / 2 行", 1},
      {"第 2 / 2 遍　第 1 / 2 行", 0}, {"第 2 / 2 遍　第 2 / 2 行", 1}};
  for (size_t i = 0; i < expected.size(); ++i) {
    // Only the prefix is compared, since the line goes on after the pass and row numbers. For
    // example, pass 1 of 2 and row 2 of 2 marks row index 1.
    EXPECT_EQ(after_ticks[i].status.substr(0, expected[i].first.size()), expected[i].first) << i;
    EXPECT_EQ(after_ticks[i].running_row, expected[i].second) << i;
    // While a run is active, the status clock refreshes every RunWatch::refresh_ms.
    EXPECT_EQ(after_ticks[i].refresh, RunWatch::refresh_ms) << i;
  }
  EXPECT_EQ(script.selection(), 0) << "the person's selection stays";

  // The last queued update shows the finished text, clears the running row and stops the refresh
  // timer.
  gui.run_pending();
  EXPECT_EQ(form.text(M::RunStatus).substr(0, std::string("执行完毕").size()), "执行完毕");
  EXPECT_EQ(script.running_row(), -1);
  EXPECT_EQ(form.timer_period(M::RunStatusClock), 0) << "no refresh between runs";

  // Clicking Start during a wait stops the run, and the status then begins with the stopped text.
  waiter.during_wait = [&](int32_t) { events.click(M::StartButton); };
  events.click(M::StartButton);
  gui.run_pending();
  EXPECT_EQ(form.text(M::RunStatus).substr(0, std::string("已停止").size()), "已停止");
}

TEST_F(MainWindowHandlersTest, RunFromThisRowStartsAtTheSelectedRow) {
  for (const char* key : {"F7", "F8", "F9"}) script.append_code_line(std::string(R"(["键盘按键","单按",")") + key + R"(",""])");
  auto keys_down = [&] {
    std::vector<int32_t> keys;
    for (const InputRecord& r : input.events())
      if (r.kind == "key" && !(r.flags & 2)) keys.push_back(r.a);
    return keys;
  };
  events.choose(MainControls::ListMenu, MainControls::RunFromRow);
  EXPECT_TRUE(keys_down().empty()) << "no row selected, no run";
  script.select(1);
  events.choose(MainControls::ListMenu, MainControls::RunFromRow);
  // Starting at row 1 presses F8 and F9 (0x77, 0x78) and skips row 0's F7; the run ends inside the
  // call.
  EXPECT_EQ(keys_down(), (std::vector<int32_t>{0x77, 0x78}));
  EXPECT_FALSE(process.run_active);
}

TEST_F(MainWindowHandlersTest, ShowPositionsTogglesTheOverlayAndARunPutsItAway) {
  script.append_code_line(R"(["鼠标移动","10","20",""])");
  script.append_code_line(R"(["等待时间","5","毫秒",""])");
  script.append_code_line(R"(["鼠标轨迹","30","40",""])");
  events.click(MainControls::ShowPositionsButton);
  EXPECT_TRUE(overlay.up);
  // Only the move and trajectory rows give positions, each with its row index; the wait at row 1
  // gives none.
  EXPECT_EQ(overlay.shown_positions, (std::vector<ScriptPosition>{{0, {10, 20}}, {2, {30, 40}}}));
  events.click(MainControls::ShowPositionsButton);
  EXPECT_FALSE(overlay.up);

  events.click(MainControls::ShowPositionsButton);
  events.click(MainControls::StartButton);
  gui.run_pending();
  // The overlay goes away once the run's queued GUI work has run.
  EXPECT_FALSE(overlay.up);
}

TEST_F(MainWindowHandlersTest, SpeedAndVariationAreKeptWithTheWindowsState) {
  files.folders.insert("C:");
  files.folders.insert("C:\\prog");
  files.folders.insert("C:\\prog\\data");
  form.set_text(MainControls::SpeedBox, "2.5");
  form.set_text(MainControls::VariationBox, "20");
  form.set_text(MainControls::CountBox, "0");
  events.click(MainControls::StartButton);
  gui.run_pending();
  const std::string& kept = files.files.at("C:\\prog\\data\\setsoft.ini");
  EXPECT_NE(kept.find("编辑框速度=2.5"), std::string::npos) << kept;
  EXPECT_NE(kept.find("编辑框随机=20"), std::string::npos) << kept;
  // Only the speed and variation boxes are written, never the run count.
  EXPECT_EQ(kept.find("编辑框3次数"), std::string::npos) << "only the run's pace is kept";

  // A second set of handlers over a fresh form, reading the same files, fills the boxes from the
  // kept settings when it is built.
  MemoryForm next{main_form()};
  MemoryFormEvents next_events;
  MainWindowHandlers next_handlers{{process, script, next, next_events, gui, cursor, code_edit_window,
                                    [](ScreenPoint) {}, input, waiter, stop, files, prompts, overlay,
                                    "C:\\prog\\data", more_steps_window, screen, keys, screen, clock,
                                    run_end_window, desktop_windows}};
  EXPECT_EQ(next.text(MainControls::SpeedBox), "2.5");
  EXPECT_EQ(next.text(MainControls::VariationBox), "20");

  form.set_text(MainControls::SpeedBox, "3");
  // Closing the window writes the current speed again, so the last edit survives without a run.
  events.close();
  EXPECT_NE(files.files.at("C:\\prog\\data\\setsoft.ini").find("编辑框速度=3"), std::string::npos)
      << "also saved when the window closes";
}

}  // namespace
