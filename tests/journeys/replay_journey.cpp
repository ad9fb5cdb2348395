// Replaying a composed script into another program's window with the hotkey, as a
// person does: the window receives exactly the script's events, in order, once per
// pass, with the waits between them; in interval mode, a pass per period until the
// hotkey stops it.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "platform/codepage.h"
#include "testkit/recorder_window_win.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/program_config_win.h"
#include "tests/support/script_composer_win.h"

namespace {

using namespace std::chrono_literals;
namespace M = MainControls;

constexpr char start_caption[] = "开始执行";
// Typed as it is: a quote and a backslash are no syntax of the text step.
const std::string typed = "你\"好\\";

// What the target window hears of one pass, in words: "click x,y", "down A",
// "up A", "char 你" and so on.
std::string describe(const ReceivedMessage& m) {
  auto key = [&](const char* what) {
    const std::string name = m.wparam == VK_CONTROL ? "Ctrl" : std::string(1, static_cast<char>(m.wparam));
    return std::string(what) + " " + name;
  };
  switch (m.message) {
    case WM_LBUTTONDOWN:
      return "press " + std::to_string(static_cast<short>(LOWORD(m.lparam))) + "," +
             std::to_string(static_cast<short>(HIWORD(m.lparam)));
    case WM_LBUTTONUP: return "release";
    case WM_KEYDOWN: return key("down");
    case WM_KEYUP: return key("up");
    case WM_CHAR: return "char " + codepage::from_utf16(std::u16string(1, static_cast<char16_t>(m.wparam)));
    default: return "other " + std::to_string(m.message);
  }
}

class ReplayJourney : public ::testing::Test {
 protected:
  void SetUp() override { app.to_front(); }
  void TearDown() override {
    for (int key : {VK_MENU, int{'1'}, VK_CONTROL}) keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
  }

  // The target window will lie where RecorderWindow puts it; its centre is where
  // Pause captures the position, before the window exists (it would cover the editor).
  void compose_script() {
    const POINT centre{200 + 400 / 2, 150 + 300 / 2};
    SetCursorPos(centre.x, centre.y);
    pump_for(500ms);  // the focus came to the main window just now (see bring_to_front)
    hold_keys({VK_PAUSE}, 250);
    ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == 2; }));
    compose.add_wait("200", 3);
    compose.add_key('A', "A", "单按", 4);
    compose.add_combination({VK_CONTROL, 'C'}, "Ctrl + C", 5);
    compose.add_text(typed, 6);
  }
  void target_in_front() {
    if (!target) target = std::make_unique<RecorderWindow>();
    bring_to_front(target->handle());
    target->clear();
  }
  void press_hotkey() {
    hold_keys({VK_MENU, '1'}, 250);
    pump_for(200ms);
  }
  // What the target heard from the script: the hotkey's own keys left out, and the
  // VK_PACKET key messages that carry typed characters (their WM_CHAR stays).
  std::vector<ReceivedMessage> heard() const {
    std::vector<ReceivedMessage> out;
    for (const ReceivedMessage& m : target->of({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN, WM_KEYUP, WM_CHAR})) {
      const bool key = m.message == WM_KEYDOWN || m.message == WM_KEYUP;
      const bool hotkey_key = key && (m.wparam == VK_MENU || m.wparam == '1' || m.wparam == VK_PACKET);
      const bool hotkey_char = m.message == WM_CHAR && m.wparam == '1';
      if (!hotkey_key && !hotkey_char) out.push_back(m);
    }
    return out;
  }
  // A combination lets its keys go last to first.
  static std::vector<std::string> one_pass(POINT client) {
    std::vector<std::string> pass = {"press " + std::to_string(client.x) + "," + std::to_string(client.y), "release",
                                     "down A", "char a", "up A", "down Ctrl", "down C", "char \x03", "up C", "up Ctrl"};
    for (char16_t unit : codepage::to_utf16(typed)) pass.push_back("char " + codepage::from_utf16(std::u16string(1, unit)));
    return pass;
  }
  POINT target_client_centre() const {
    POINT p{200 + 400 / 2, 150 + 300 / 2};
    ScreenToClient(target->handle(), &p);
    return p;
  }
  void run_to_the_end() {
    pump_until([&] { return app.text(M::StartButton) != start_caption; }, 3s);
    ASSERT_TRUE(pump_until([&] { return app.text(M::StartButton) == start_caption; }, 20s));
    pump_for(500ms);  // what is still on its way to the window
  }

  ProgramConfig first_start;
  AppDriver app;
  ScriptComposer compose{app};
  std::unique_ptr<RecorderWindow> target;
};

TEST_F(ReplayJourney, TheHotkeyReplaysTheScriptIntoAnotherWindowEventForEventWithItsWait) {
  compose_script();
  ASSERT_FALSE(HasFatalFailure());
  target_in_front();
  press_hotkey();
  run_to_the_end();

  std::vector<std::string> got;
  for (const ReceivedMessage& m : heard()) got.push_back(describe(m));
  EXPECT_EQ(got, one_pass(target_client_centre()));
  const std::vector<ReceivedMessage> clicks = target->of({WM_LBUTTONUP});
  const std::vector<ReceivedMessage> keys = target->of({WM_KEYDOWN});
  ASSERT_FALSE(clicks.empty());
  for (const ReceivedMessage& k : keys) {
    if (k.wparam != 'A') continue;
    EXPECT_GE(k.ms - clicks.front().ms, 150.0) << "the wait of 200 ms lies between the click and A";
  }
  EXPECT_TRUE(app.close());
}

TEST_F(ReplayJourney, ACountOfThreeReplaysThreePassesAndAnIntervalOneEveryPeriodUntilStopped) {
  compose_script();
  ASSERT_FALSE(HasFatalFailure());
  compose.retype(M::CountBox, "3");
  target_in_front();
  press_hotkey();
  run_to_the_end();
  std::vector<std::string> got, expected;
  for (const ReceivedMessage& m : heard()) got.push_back(describe(m));
  for (int pass = 0; pass < 3; ++pass) {
    for (const std::string& e : one_pass(target_client_centre())) expected.push_back(e);
  }
  EXPECT_EQ(got, expected);

  SetForegroundWindow(app.main_window());
  compose.click(M::IntervalRadio);
  ASSERT_TRUE(app.wait_until([&] { return app.checked(M::IntervalRadio); }));
  compose.retype(M::IntervalBox, "500");
  target_in_front();
  press_hotkey();
  pump_for(1800ms);
  press_hotkey();
  ASSERT_TRUE(pump_until([&] { return app.text(M::StartButton) == start_caption; }, 5s));
  pump_for(1000ms);
  std::vector<double> pass_starts;
  for (const ReceivedMessage& m : target->of({WM_LBUTTONDOWN})) pass_starts.push_back(m.ms);
  ASSERT_GE(pass_starts.size(), 2u) << "passes come every 500 ms";
  EXPECT_LE(pass_starts.size(), 4u) << "and stop with the hotkey";
  for (size_t i = 1; i < pass_starts.size(); ++i) EXPECT_GE(pass_starts[i] - pass_starts[i - 1], 400.0);
  EXPECT_TRUE(app.close());
}

}  // namespace
