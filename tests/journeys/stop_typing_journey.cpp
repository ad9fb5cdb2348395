// Stopping a long typed text that a count run started by the button is typing into
// another window, by a click on "停止执行" and by the start/stop hotkey: the text
// ends at once, nothing of it arrives a little later, no second run starts, and the
// window answers while the text is typed.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/main_form.h"
#include "testkit/qpc_clock_win.h"
#include "testkit/recorder_window_win.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/program_config_win.h"
#include "tests/support/program_data_win.h"
#include "tests/support/script_composer_win.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace M = MainControls;

constexpr char start_caption[] = "开始执行";
// Long enough that handing it all to the system at once keeps a thread busy for a
// good second under Wine.
constexpr size_t text_length = 60000;

std::string long_text() {
  std::string text;
  for (size_t i = 0; i < text_length; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

class StopTypingJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    data.write(L"长文本.vorn", R"(["输入文本",")" + long_text() + R"(",""])" + "\r\n");
    app = std::make_unique<AppDriver>();
    compose = std::make_unique<ScriptComposer>(*app);
    app->to_front();
    compose->retype(M::CountBox, "1");
    app->click("按钮使用方案");
    ASSERT_TRUE(app->wait_until([&] { return app->list_row_count() == 1; }, 10s));
  }
  void TearDown() override {
    for (int key : {VK_MENU, int{'1'}}) keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
  }

  // Each character of the text arrives as a VK_PACKET key (a system key while the
  // person holds Alt).
  size_t typed() const {
    size_t n = 0;
    for (const ReceivedMessage& m : target->of({WM_KEYDOWN, WM_SYSKEYDOWN})) n += m.wparam == VK_PACKET;
    return n;
  }
  double last_arrival_ms() const { return target->received().empty() ? 0 : target->received().back().ms; }

  // A click on the start button as its window hears it (a queued BN_CLICKED), which
  // leaves the focus with the test's window, where the text goes: a real click, or
  // BM_CLICK, would move the focus and the text into the program.
  void click_start_button() {
    HWND button = app->control(M::StartButton);
    PostMessageW(app->main_window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
  }
  // Starts the run and asks the program's window again and again, from the click until
  // some of the text has arrived and a little longer: it answers at once all along.
  void start_typing() {
    target = std::make_unique<RecorderWindow>();
    bring_to_front(target->handle());
    ASSERT_EQ(GetForegroundWindow(), target->handle());
    click_start_button();
    std::chrono::milliseconds longest{0};
    int answers = 0;
    for (const auto begun = Clock::now(); Clock::now() - begun < 10s && (typed() < 300 || answers < 10); ++answers) {
      DWORD_PTR ignored = 0;
      const auto sent = Clock::now();
      EXPECT_NE(SendMessageTimeoutW(app->main_window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &ignored), 0);
      longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent));
      pump_for(20ms);
    }
    ASSERT_GE(typed(), 300u) << "the text is being typed";
    EXPECT_LT(longest, 500ms) << "the window answered all along";
    std::printf("the longest answer while typing: %lld ms\n", static_cast<long long>(longest.count()));
  }
  // After a stop at `stop_ms`: the text ended early, what came of it came within
  // 1.5 s, nothing came after, and the program is idle.
  void expect_stopped(double stop_ms) {
    pump_for(1500ms);
    ASSERT_EQ(GetForegroundWindow(), target->handle()) << "the rest of the text would have come here";
    const size_t soon = typed();
    pump_for(1500ms);
    EXPECT_EQ(typed(), soon) << "nothing arrives from 1.5 s after the stop on, and no second run types";
    EXPECT_LT(typed(), text_length) << "the text ended early";
    EXPECT_EQ(app->text(M::StartButton), start_caption);
    std::printf("%zu of %zu characters typed; the last key message %.0f ms after the stop\n", typed(), text_length,
                last_arrival_ms() - stop_ms);
  }

  ProgramConfig config;
  MissingDataFolder data;
  std::unique_ptr<AppDriver> app;
  std::unique_ptr<ScriptComposer> compose;
  std::unique_ptr<RecorderWindow> target;  // made once the program is up, as a person's window
};

TEST_F(StopTypingJourney, AClickOnStopEndsALongTextAtOnceAndStartsNoSecondRun) {
  start_typing();
  const double stop_ms = now_ms();
  click_start_button();
  expect_stopped(stop_ms);
  EXPECT_TRUE(app->close());
}

TEST_F(StopTypingJourney, TheHotkeyEndsALongTextAtOnce) {
  start_typing();
  const double stop_ms = now_ms();
  hold_keys({VK_MENU, '1'}, 250);
  expect_stopped(stop_ms);
  EXPECT_TRUE(app->close());
}

}  // namespace
