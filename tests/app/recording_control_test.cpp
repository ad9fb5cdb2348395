/*
 * Tests RecordingControl over an in-memory form, a fake input hook and a queued GUI thread.
 * Clicking the record button starts the hook, and each event fed to it stands in for system input.
 * A second click, or stop_soon followed by gui.run_pending, stops the hook and writes the recorded
 * rows into the ScriptList as code lines. The rules are read through a lambda at each start,
 * run_active blocks starting, and failed installs are counted. The last test covers
 * RecordButtonFollowsRun, which ties the record button to the start button's caption.
 */
#include "app/recording_control.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "script/step_editor.h"
#include "tests/support/fixed_cursor.h"
#include "tests/support/memory_form.h"
#include "tests/support/memory_form_events.h"
#include "tests/support/queued_gui_thread.h"

namespace {

using Kind = HookedInput::Kind;

// start counts every attempt, failed ones included. With installs false it keeps no callback, so
// running() stays false and feed delivers nothing, as a stopped hook would.
class FakeInputHook : public InputHook {
 public:
  bool start(OnInput on_input) override {
    ++starts;
    if (!installs) return false;
    on_input_ = std::move(on_input);
    return true;
  }
  void stop() override { on_input_ = nullptr; }
  bool running() const { return static_cast<bool>(on_input_); }
  void feed(const HookedInput& e) {
    if (on_input_) on_input_(e);
  }

  bool installs = true;
  int starts = 0;

 private:
  OnInput on_input_;
};

class RecordingControlTest : public ::testing::Test {
 protected:
  // Hooks the control to the form's events, so events.click reaches it.
  void SetUp() override { control.install(events); }

  std::vector<std::string> code_lines() const {
    std::vector<std::string> out;
    for (int i = 0; i < list.row_count(); ++i) out.push_back(list.code_line(i));
    return out;
  }
  // The press and the release 40 ms apart record as one move row followed by one click row.
  void click_at(int64_t t, int32_t x, int32_t y) {
    hook.feed({Kind::MouseDown, 1, {x, y}, t});
    hook.feed({Kind::MouseUp, 1, {x, y}, t + 40});
  }

  MemoryForm form{main_form()};
  MemoryFormEvents events;
  ScriptList list;
  QueuedGuiThread gui;
  FakeInputHook hook;
  std::atomic<bool> run_active{false};
  int failures_told = 0;
  RecordingRules rules;
  // Declared last so every member it refers to is built first. The rules lambda returns a copy at
  // each call, so a change to rules shows at the next start.
  RecordingControl control{form, list, hook, gui, run_active, [this] { return rules; }, [this] { ++failures_told; }};
};

TEST_F(RecordingControlTest, TheButtonStartsRecordingAndShowsHowToStop) {
  events.click("按钮录制");
  EXPECT_TRUE(control.recording());
  EXPECT_TRUE(hook.running());
  EXPECT_EQ(form.text("按钮录制"), "停止录制");
  EXPECT_FALSE(form.enabled("按钮开始执行"));
}

TEST_F(RecordingControlTest, TheSecondClickStopsAndAppendsTheRecordedRows) {
  list.add_step("x", "[\"first\",\"\"]", ScriptList::AddMode::Append);
  events.click("按钮录制");
  click_at(1000, 120, 455);
  hook.feed({Kind::KeyDown, 65, {}, 1300});
  hook.feed({Kind::KeyUp, 65, {}, 1310});
  events.click("按钮录制");
  EXPECT_FALSE(control.recording());
  EXPECT_FALSE(hook.running());
  EXPECT_EQ(form.text("按钮录制"), "录制");
  EXPECT_TRUE(form.enabled("按钮开始执行"));
  // The wait row measures from the mouse release at 1040 to the key press at 1300: 1300 - 1040 =
  // 260 ms.
  EXPECT_EQ(code_lines(), (std::vector<std::string>{"[\"first\",\"\"]", R"(["鼠标移动","120","455",""])",
                                                    R"(["鼠标按键","左键","单击",""])", R"(["等待时间","260","毫秒",""])",
                                                    R"(["键盘按键","单按","A",""])"}));
  // The new rows continue the numbering after the existing row, so the move row is number 2.
  EXPECT_EQ(list.row(1).display_text, "鼠标移动 120,455 ");
  EXPECT_EQ(list.row(1).number, "2");
}

TEST_F(RecordingControlTest, InInsertModeTheRowsGoAboveTheSelectionInOrder) {
  list.add_step("a", "[\"a\",\"\"]", ScriptList::AddMode::Append);
  list.add_step("b", "[\"b\",\"\"]", ScriptList::AddMode::Append);
  list.select(1);
  // In insert mode the rows go before the selected row "b". The gap of 15 - 10 = 5 ms makes no
  // wait row, while 260 ms did in the test above. The selection follows "b" to row 3.
  form.set_checked("选择框插入", true);
  events.click("按钮录制");
  hook.feed({Kind::KeyDown, 65, {}, 0});
  hook.feed({Kind::KeyUp, 65, {}, 10});
  hook.feed({Kind::KeyDown, 66, {}, 15});
  hook.feed({Kind::KeyUp, 66, {}, 20});
  events.click("按钮录制");
  EXPECT_EQ(code_lines(), (std::vector<std::string>{"[\"a\",\"\"]", R"(["键盘按键","单按","A",""])",
                                                    R"(["键盘按键","单按","B",""])", "[\"b\",\"\"]"}));
  EXPECT_EQ(list.selection(), 3);
}

TEST_F(RecordingControlTest, EventsBeforeTheStartAndAfterTheStopAreNotRecorded) {
  hook.feed({Kind::KeyDown, 65, {}, 0});  // not started: the hook delivers nothing
  events.click("按钮录制");
  // A release whose press came before the start makes no row, so the first row is the click at
  // 100.
  hook.feed({Kind::KeyUp, 65, {}, 10});
  click_at(100, 5, 5);
  events.click("按钮录制");
  click_at(500, 9, 9);
  EXPECT_EQ(code_lines(), (std::vector<std::string>{R"(["鼠标移动","5","5",""])", R"(["鼠标按键","左键","单击",""])"}));
}

TEST_F(RecordingControlTest, TheHotkeysStopRunsOnTheGuiThread) {
  events.click("按钮录制");
  click_at(0, 1, 2);
  // Only queues the stop on the GUI thread. Recording goes on, and no rows appear, until
  // run_pending runs that one task.
  control.stop_soon();
  EXPECT_TRUE(control.recording());
  EXPECT_EQ(list.row_count(), 0);
  EXPECT_EQ(gui.run_pending(), 1);
  EXPECT_FALSE(control.recording());
  EXPECT_EQ(list.row_count(), 2);
  control.stop_soon();  // a second press once stopped starts nothing
  gui.run_pending();
  EXPECT_FALSE(control.recording());
  EXPECT_EQ(hook.starts, 1);
}

TEST_F(RecordingControlTest, AHookThatCannotBeInstalledIsToldAndNothingStarts) {
  hook.installs = false;
  events.click("按钮录制");
  EXPECT_EQ(failures_told, 1);
  EXPECT_FALSE(control.recording());
  EXPECT_EQ(form.text("按钮录制"), "录制");
  EXPECT_TRUE(form.enabled("按钮开始执行"));
}

TEST_F(RecordingControlTest, NoRecordingStartsDuringARun) {
  run_active = true;
  events.click("按钮录制");
  EXPECT_EQ(hook.starts, 0);
  EXPECT_FALSE(control.recording());
  EXPECT_EQ(form.text("按钮录制"), "录制");
}

// Under the default rules key 19 yields no row. Only the second recording, started after the
// change, shows it, so the rules are read at start.
TEST_F(RecordingControlTest, TheRulesAreTakenAtEachStart) {
  events.click("按钮录制");
  hook.feed({Kind::KeyDown, 19, {}, 0});
  hook.feed({Kind::KeyUp, 19, {}, 10});
  events.click("按钮录制");
  rules.hotkeys = {{19, 0, false}};
  events.click("按钮录制");
  hook.feed({Kind::KeyDown, 19, {}, 0});
  hook.feed({Kind::KeyUp, 19, {}, 10});
  events.click("按钮录制");
  EXPECT_EQ(code_lines(), (std::vector<std::string>{R"(["键盘按键","单按","Pause",""])"}));
}

TEST_F(RecordingControlTest, TheHotkeysInForceAtEachPressDecideWhatIsTheHotkey) {
  rules.hotkeys = {{49, RecordedHotkey::Alt, true}};  // Alt + 1
  events.click("按钮录制");
  rules.hotkeys = {{115, 0, true}};  // changed to F4 in the dialog meanwhile
  // The changed hotkey counts from this call on. Alt + 1 is recorded as a combination row, the F4
  // press at 500 ends recording, and the A at 600 is lost. The later stop_soon finds nothing to
  // stop.
  control.hotkeys_changed();
  hook.feed({Kind::KeyDown, 164, {}, 0});
  hook.feed({Kind::KeyDown, 49, {}, 40});
  hook.feed({Kind::KeyUp, 49, {}, 80});
  hook.feed({Kind::KeyUp, 164, {}, 100});
  hook.feed({Kind::KeyDown, 115, {}, 500});  // ends the recording at its press
  hook.feed({Kind::KeyUp, 115, {}, 540});
  hook.feed({Kind::KeyDown, 65, {}, 600});
  hook.feed({Kind::KeyUp, 65, {}, 640});
  control.stop_soon();
  gui.run_pending();
  EXPECT_EQ(code_lines(), (std::vector<std::string>{R"(["组合按键","Alt + 1",""])"}));
}

TEST_F(RecordingControlTest, RowsTheEditorAddsWhileRecordingGoInRecordingOrder) {
  list.add_step("x", "[\"first\",\"\"]", ScriptList::AddMode::Append);
  FixedCursor cursor{ScreenPoint{120, 455}};
  StepEditor editor(form, list, cursor, gui);
  // While recording, the rows the editor offers go to the control rather than straight to the
  // list.
  editor.offer_rows_to([this](const Step& row) { return control.take_rows({&row, 1}); });
  rules.hotkeys = {{19, 0, false}};
  events.click("按钮录制");
  hook.feed({Kind::KeyDown, 65, {}, 0});
  hook.feed({Kind::KeyUp, 65, {}, 10});
  hook.feed({Kind::KeyDown, 19, {}, 500});  // Pause: the capture's rows come at its press
  hook.feed({Kind::KeyUp, 19, {}, 540});
  editor.capture_cursor_position();
  gui.run_pending();
  // The offered rows are held until the stop and placed at the Pause press. The waits are 500 - 10
  // = 490 and 1000 - 500 = 500.
  EXPECT_EQ(list.row_count(), 1) << "nothing before the recorded rows";
  hook.feed({Kind::KeyDown, 66, {}, 1000});
  hook.feed({Kind::KeyUp, 66, {}, 1010});
  events.click("按钮录制");
  EXPECT_EQ(code_lines(),
            (std::vector<std::string>{"[\"first\",\"\"]", R"(["键盘按键","单按","A",""])", R"(["等待时间","490","毫秒",""])",
                                      R"(["鼠标移动","120","455",""])", R"(["鼠标按键","左键","单击",""])",
                                      R"(["等待时间","500","毫秒",""])", R"(["键盘按键","单按","B",""])"}));
  editor.capture_cursor_position();  // no recording now: straight to the list
  gui.run_pending();
  // Seven rows plus the capture's move and click rows make 9.
  EXPECT_EQ(list.row_count(), 9);
}

TEST(RecordButtonFollowsRun, IsDisabledWhileTheStartButtonShowsARun) {
  MemoryForm memory{main_form()};
  RecordButtonFollowsRun form(memory);
  struct {
    const char* caption;
    bool record_enabled;
  } cases[] = {{"停止执行", false}, {"开始执行", true}, {"停止执行", false}, {"开始执行", true}};
  for (auto c : cases) {
    form.set_text("按钮开始执行", c.caption);
    EXPECT_EQ(memory.text("按钮开始执行"), c.caption);
    EXPECT_EQ(memory.enabled("按钮录制"), c.record_enabled) << c.caption;
  }
  // Only the start button's caption switches the record button. The same text in another box
  // changes nothing, and texts pass through unchanged.
  form.set_text("编辑框2", "停止执行");
  EXPECT_TRUE(memory.enabled("按钮录制"));
  EXPECT_EQ(form.text("编辑框2"), "停止执行");
}

}  // namespace
