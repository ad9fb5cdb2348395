// Recording with the real program, as a person does: "录制", work in another window
// (the test's own), stop with the start/stop hotkey or the button; the rows are the
// editor's own, and replaying them gives that window the same input again.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "testkit/recorder_window_win.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/script_composer_win.h"

namespace {

using namespace std::chrono_literals;
namespace M = MainControls;

constexpr char record_button[] = "按钮录制";

class RecordingJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<AppDriver>();
    app->to_front();
  }
  void TearDown() override {
    for (int key : {VK_MENU, VK_CONTROL, int{'1'}, int{'A'}, int{'C'}})
      keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
  }

  RecorderWindow& elsewhere() {
    // Beside the main window, which it must not cover: it stays on top.
    if (!target) target = std::make_unique<RecorderWindow>(830, 100, 400, 300);
    bring_to_front(target->handle());
    return *target;
  }
  // Held long enough for the 20 ms polling of the hotkeys to see it: Wine shows
  // another process's key to the key state up to 150 ms late on a loaded machine.
  void press_hotkey() {
    hold_keys({VK_MENU, '1'}, 250);
    pump_for(200ms);
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (int i = 0; i < app->list_row_count(); ++i) out.push_back(app->list_cell(i, 3));
    return out;
  }
  // The rows other than waits, and the waits' milliseconds apart.
  static std::pair<std::vector<std::string>, std::vector<int>> split_waits(const std::vector<std::string>& rows) {
    std::pair<std::vector<std::string>, std::vector<int>> out;
    const std::string wait = R"(["等待时间",")";
    for (const std::string& r : rows) {
      if (r.rfind(wait, 0) == 0) out.second.push_back(std::stoi(r.substr(wait.size())));
      else out.first.push_back(r);
    }
    return out;
  }
  // What the target window got of clicks and of keys other than the hotkey's: the
  // clicks and key presses in order, and after each key press the keys let go
  // before the next press, in key order (a combination step lets its keys go in
  // its own order, not necessarily the hand's).
  static std::vector<std::pair<UINT, LPARAM>> input_of(const RecorderWindow& w) {
    std::vector<std::pair<UINT, LPARAM>> out;
    std::vector<std::pair<UINT, LPARAM>> ups;
    auto flush_ups = [&] {
      std::sort(ups.begin(), ups.end());
      out.insert(out.end(), ups.begin(), ups.end());
      ups.clear();
    };
    for (const ReceivedMessage& m : w.received()) {
      switch (m.message) {
        case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONDOWN: case WM_RBUTTONUP:
          flush_ups();
          out.push_back({m.message, m.lparam});
          break;
        case WM_KEYDOWN:
          if (m.wparam == VK_MENU || m.wparam == '1') break;
          flush_ups();
          out.push_back({m.message, static_cast<LPARAM>(m.wparam)});
          break;
        case WM_KEYUP:
          if (m.wparam != VK_MENU && m.wparam != '1') ups.push_back({m.message, static_cast<LPARAM>(m.wparam)});
          break;
        default: break;
      }
    }
    flush_ups();
    return out;
  }
  static std::string move_to(POINT p) {
    return R"(["鼠标移动",")" + std::to_string(p.x) + R"(",")" + std::to_string(p.y) + R"(",""])";
  }

  std::unique_ptr<AppDriver> app;
  std::unique_ptr<RecorderWindow> target;
};

TEST_F(RecordingJourney, ClicksAndKeysInAnotherWindowAreRecordedAndReplayTheSame) {
  app->click(record_button);
  ASSERT_TRUE(app->wait_until([&] { return app->text(record_button) == "停止录制"; }));
  EXPECT_FALSE(app->enabled(M::StartButton)) << "no run while recording";

  RecorderWindow& w = elsewhere();
  w.clear();  // a key let go by an earlier test may arrive here late
  const POINT c = w.centre();
  const POINT left{c.x - 50, c.y - 40}, right{c.x + 60, c.y + 20};
  click_at(left);
  pump_for(300ms);
  click_at(right, MouseButton::Right);
  pump_for(300ms);
  hold_keys({'A'}, 50);
  pump_for(300ms);
  hold_keys({VK_CONTROL, 'C'}, 50);
  pump_for(300ms);
  press_hotkey();
  ASSERT_TRUE(app->wait_until([&] { return app->text(record_button) == "录制"; })) << "the hotkey stopped it";
  EXPECT_TRUE(app->enabled(M::StartButton));
  pump_for(200ms);
  EXPECT_EQ(app->text(M::StartButton), "开始执行") << "the hotkey stopped the recording and started no run";

  auto [steps, waits] = split_waits(rows());
  EXPECT_EQ(steps, (std::vector<std::string>{move_to(left), R"(["鼠标按键","左键","单击",""])", move_to(right),
                                             R"(["鼠标按键","右键","单击",""])", R"(["键盘按键","按住","A",""])",
                                             R"(["键盘按键","松开","A",""])", R"(["组合按键","Ctrl + C",""])"}))
      << "no row of the hotkey's own keys; A held for its 50 ms";
  ASSERT_EQ(waits.size(), 4u) << "a wait between each two of the four actions, and A's hold";
  for (int ms : waits) EXPECT_EQ(ms % 10, 0) << ms;
  for (int i : {0, 1, 3}) {
    EXPECT_GE(waits[i], 250) << "the pauses of 300 ms and more, not shortened";
    EXPECT_LE(waits[i], 2000);
  }
  EXPECT_GE(waits[2], 40);
  EXPECT_LT(waits[2], 250);

  const auto recorded = input_of(w);
  ASSERT_EQ(recorded.size(), 10u) << ::testing::PrintToString(recorded);  // two clicks, a tap, Ctrl + C
  w.clear();
  press_hotkey();  // replays from the same window
  ASSERT_TRUE(app->wait_until([&] { return app->text(M::StartButton) == "停止执行"; }));
  EXPECT_FALSE(app->enabled(record_button)) << "no recording during a run";
  ASSERT_TRUE(pump_until([&] { return app->text(M::StartButton) == "开始执行"; }, 10s));
  pump_for(200ms);
  EXPECT_EQ(input_of(w), recorded) << "the same clicks at the same places and the same keys in the same order";
  EXPECT_TRUE(app->enabled(record_button));
  EXPECT_TRUE(app->close());
}

TEST_F(RecordingJourney, TheClicksOnTheRecordButtonItselfAreNotRecorded) {
  ScriptComposer compose(*app);
  compose.click(record_button);  // a real click, over the program's own window
  ASSERT_TRUE(app->wait_until([&] { return app->text(record_button) == "停止录制"; }));
  elsewhere();
  hold_keys({'A'}, 50);
  pump_for(100ms);
  SetForegroundWindow(app->main_window());
  pump_until([&] { return GetForegroundWindow() == app->main_window(); });
  pump_for(300ms);
  compose.click(record_button);
  ASSERT_TRUE(app->wait_until([&] { return app->text(record_button) == "录制"; }));
  auto [steps, waits] = split_waits(rows());
  EXPECT_EQ(steps, (std::vector<std::string>{R"(["键盘按键","按住","A",""])", R"(["键盘按键","松开","A",""])"}));
  EXPECT_EQ(waits.size(), 1u) << "A held 50 ms";
  EXPECT_TRUE(app->close());
}

TEST_F(RecordingJourney, ClosingTheWindowWhileRecordingEndsTheProgram) {
  app->click(record_button);
  ASSERT_TRUE(app->wait_until([&] { return app->text(record_button) == "停止录制"; }));
  elsewhere();
  hold_keys({'A'}, 50);
  pump_for(100ms);
  EXPECT_TRUE(app->close());
}

}  // namespace
