// The global hotkeys of the running program, used from another window as a person
// does: the start/stop hotkey, Pause's capture, the dialog that changes the hotkey,
// and what must not happen (a run firing its own hotkey, typing into the hotkey's
// keys, a crash when the window closes during a hotkey's run).
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "app/main_form.h"
#include "hotkeys/hotkey_dialog.h"
#include "testkit/recorder_window_win.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/dialog_hand_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/program_config_win.h"
#include "tests/support/script_composer_win.h"

namespace {

using namespace std::chrono_literals;
namespace M = MainControls;
namespace D = HotkeyDialogControls;

bool held(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

constexpr char start_caption[] = "开始执行";
constexpr char stop_caption[] = "停止执行";

// A person's key presses go to the test's own window, which has the focus; the
// program hears them only through its hotkeys.
class HotkeyJourney : public ::testing::Test {
 protected:
  void TearDown() override {
    for (int key : {VK_F8, VK_F9, VK_MENU, VK_CONTROL, VK_SHIFT, VK_LWIN, VK_PAUSE, int{'1'}, int{'A'}})
      keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
  }

  // Starts the program with config.ini as given (none for an empty text).
  void start(std::string_view config_bytes = {}) {
    if (!config_bytes.empty()) config.write(config_bytes);
    app = std::make_unique<AppDriver>();
    compose = std::make_unique<ScriptComposer>(*app);
    app->to_front();
  }
  void restart() {
    ASSERT_TRUE(app->close());
    compose.reset();
    app.reset();
    start();
  }
  // Brings the test's window to the front, as the program a person works in.
  RecorderWindow& elsewhere() {
    if (!target) target = std::make_unique<RecorderWindow>();
    bring_to_front(target->handle());
    return *target;
  }
  // A person's press of a hotkey: held for a moment, then a pause before anything
  // else, so that the polling sees the keys go down and up again. Wine shows another
  // process's key to GetAsyncKeyState up to 50 ms late (its key-state cache), and
  // over 150 ms late on a loaded machine (docs/benchmarks.md).
  void press(const std::vector<WORD>& keys) {
    hold_keys(keys, 250);
    pump_for(200ms);
  }
  std::string caption() const { return app->text(M::StartButton); }
  bool caption_becomes(const char* wanted, std::chrono::milliseconds limit = 5s) {
    return pump_until([&] { return caption() == wanted; }, limit);
  }
  // A script that holds F8 for a minute: held(VK_F8) tells that it runs.
  void compose_long_hold() {
    compose->add_wait("300", 1);
    compose->add_hold(VK_F8, "F8", 2);
    compose->add_wait("60000", 3);
  }
  // An interval run shows on the caption until it is stopped, with nothing to run.
  void interval_mode() {
    compose->click(M::IntervalRadio);
    ASSERT_TRUE(app->wait_until([&] { return app->checked(M::IntervalRadio); }));
  }
  HWND open_hotkey_dialog() {
    compose->click("按钮热键");
    HWND dialog = nullptr;
    EXPECT_TRUE(app->wait_until([&] { return (dialog = app->dialog()) != nullptr; }));
    return dialog;
  }
  // Presses keys in the open dialog's box, sees the text and the combination box
  // follow them, and confirms.
  void choose_hotkey(const std::vector<WORD>& keys, const std::string& shown) {
    HWND dialog = open_hotkey_dialog();
    ASSERT_NE(dialog, nullptr);
    HWND box = AppDriver::dialog_control(dialog, hotkey_dialog_form(), D::HotkeyBox);
    click_at(centre_of(box));
    ASSERT_TRUE(app->wait_until([&] { return app->focus() == box; }));
    // The dialog took the X focus just now: Wine resets the injected key state to the
    // X keyboard's a little later, which would drop the modifiers of the keys below.
    pump_for(500ms);
    hold_keys(keys, 250);
    ASSERT_TRUE(app->wait_until([&] { return app->text_of(box) == shown; })) << app->text_of(box);
    HWND combination = AppDriver::dialog_control(dialog, hotkey_dialog_form(), D::CombinationBox);
    EXPECT_EQ(SendMessageW(combination, BM_GETCHECK, 0, 0) == BST_CHECKED, shown.find('+') != std::string::npos);
    click_at(centre_of(AppDriver::dialog_control(dialog, hotkey_dialog_form(), D::OkButton)));
    ASSERT_TRUE(app->wait_until([&] { return !IsWindow(dialog); }));
  }

  ProgramConfig config;
  std::unique_ptr<AppDriver> app;
  std::unique_ptr<ScriptComposer> compose;
  std::unique_ptr<RecorderWindow> target;
};

TEST_F(HotkeyJourney, AltOneFromAnotherWindowStartsTheRunAndAgainStopsItDuringItsWait) {
  start();
  EXPECT_EQ(app->text("按钮热键"), "Alt + 1");
  compose->add_wait("300", 1);
  compose->add_hold(VK_F8, "F8", 2);
  compose->add_wait("10000", 3);
  compose->add_hold(VK_F9, "F9", 4);
  elsewhere();
  press({VK_MENU, '1'});
  ASSERT_TRUE(pump_until([] { return held(VK_F8); })) << "the run started";
  EXPECT_EQ(caption(), stop_caption);

  // The second press, in the ten-second wait: from the moment the keys go down.
  const auto pressed = std::chrono::steady_clock::now();
  std::thread hand([] { hold_keys({VK_MENU, '1'}, 250); });
  EXPECT_TRUE(caption_becomes(start_caption)) << "the second press stopped it";
  EXPECT_TRUE(pump_until([] { return !held(VK_F8); })) << "and released the held key";
  const auto stopped = std::chrono::steady_clock::now();
  hand.join();
  std::printf("hotkey press to the run stopped and its key released: %lld ms\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(stopped - pressed).count()));
  pump_for(500ms);
  EXPECT_FALSE(held(VK_F9)) << "nothing after the wait ran";
  EXPECT_TRUE(app->close());
}

TEST_F(HotkeyJourney, PauseAddsAMoveAndAClickAtTheCursor) {
  start();
  elsewhere();
  SetCursorPos(321, 234);
  press({VK_PAUSE});
  ASSERT_TRUE(app->wait_until([&] { return app->list_row_count() == 2; }));
  EXPECT_EQ(app->list_cell(0, 3), R"(["鼠标移动","321","234",""])");
  EXPECT_EQ(app->list_cell(1, 3), R"(["鼠标按键","左键","单击",""])");
  EXPECT_EQ(app->text("编辑框_位置X"), "321");
  EXPECT_EQ(app->text("编辑框_位置Y"), "234");
  EXPECT_TRUE(app->close());
}

TEST_F(HotkeyJourney, TheDialogChangesTheHotkeyAtOnceAndAfterARestart) {
  start();
  interval_mode();
  choose_hotkey({VK_CONTROL, VK_SHIFT, 'A'}, "Ctrl + Shift + A");
  EXPECT_EQ(app->text("按钮热键"), "Ctrl + Shift + A");
  EXPECT_EQ(config.read(), "[编辑框]\r\n编辑框1热键=Ctrl + Shift + A\r\n[选择框]\r\n选择框1组合热键=真\r\n");

  elsewhere();
  press({VK_MENU, '1'});
  pump_for(300ms);
  EXPECT_EQ(caption(), start_caption) << "Alt + 1 no longer toggles";
  press({VK_CONTROL, VK_SHIFT, 'A'});
  EXPECT_TRUE(caption_becomes(stop_caption)) << "the new hotkey does";
  press({VK_CONTROL, VK_SHIFT, 'A'});
  EXPECT_TRUE(caption_becomes(start_caption));

  restart();
  EXPECT_EQ(app->text("按钮热键"), "Ctrl + Shift + A");
  interval_mode();
  elsewhere();
  press({VK_CONTROL, VK_SHIFT, 'A'});
  EXPECT_TRUE(caption_becomes(stop_caption)) << "the stored hotkey works after a restart";
  press({VK_CONTROL, VK_SHIFT, 'A'});
  EXPECT_TRUE(caption_becomes(start_caption));
  EXPECT_TRUE(app->close());
}

TEST_F(HotkeyJourney, ClosingTheDialogByItsCloseBoxChangesNothing) {
  start();
  HWND dialog = open_hotkey_dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IsWindowEnabled(app->main_window())) << "the dialog is modal";
  PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(app->wait_until([&] { return !IsWindow(dialog); }));
  EXPECT_TRUE(IsWindowEnabled(app->main_window()));
  EXPECT_EQ(config.read(), std::nullopt) << "nothing saved";
  EXPECT_EQ(app->text("按钮热键"), "Alt + 1");
  EXPECT_TRUE(app->close());
}

TEST_F(HotkeyJourney, ARunsOwnKeysFireNoHotkey) {
  start();
  // Alt + 1 and Pause, held by the script itself across a few polls, then F8 held:
  // it is held only if the run was not stopped by its own keys.
  compose->add_wait("300", 1);
  compose->add_hold(VK_MENU, "Alt", 2);
  compose->add_hold('1', "1", 3);
  compose->add_wait("100", 4);
  compose->add_key('1', "1", "松开", 5);
  compose->add_key(VK_MENU, "Alt", "松开", 6);
  compose->add_hold(VK_PAUSE, "Pause", 7);
  compose->add_wait("100", 8);
  compose->add_key(VK_PAUSE, "Pause", "松开", 9);
  compose->add_wait("100", 10);
  compose->add_hold(VK_F8, "F8", 11);
  elsewhere();
  press({VK_MENU, '1'});
  ASSERT_TRUE(pump_until([] { return held(VK_F8); })) << "the run went on past its own Alt + 1";
  EXPECT_TRUE(caption_becomes(start_caption));
  pump_for(200ms);
  EXPECT_EQ(app->list_row_count(), 11) << "its own Pause captured nothing";
  EXPECT_TRUE(app->close());
}

TEST_F(HotkeyJourney, ARunStartedByTheHotkeyWaitsUntilItsKeysAreUp) {
  start();
  compose->add_key('A', "A", "单按", 1);
  RecorderWindow& window = elsewhere();
  window.clear();
  // A person who lets go of the hotkey slowly.
  keybd_event(VK_MENU, 0, 0, 0);
  keybd_event('1', 0, 0, 0);
  pump_for(400ms);
  keybd_event('1', 0, KEYEVENTF_KEYUP, 0);
  pump_for(100ms);
  keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
  ASSERT_TRUE(pump_until([&] { return !window.of({WM_KEYUP, WM_SYSKEYUP}).empty() && caption() == start_caption; }));
  pump_for(200ms);

  double alt_up = -1;
  for (const ReceivedMessage& m : window.of({WM_KEYUP, WM_SYSKEYUP}))
    if (m.wparam == VK_MENU) alt_up = m.ms;
  ASSERT_GE(alt_up, 0) << "the window heard Alt go up";
  bool a_seen = false;
  for (const ReceivedMessage& m : window.of({WM_KEYDOWN, WM_SYSKEYDOWN})) {
    if (m.wparam != 'A') continue;
    a_seen = true;
    EXPECT_EQ(m.message, static_cast<UINT>(WM_KEYDOWN)) << "A went out without Alt";
    EXPECT_GT(m.ms, alt_up) << "after the person let go of Alt";
  }
  EXPECT_TRUE(a_seen);
  EXPECT_TRUE(app->close());
}

TEST_F(HotkeyJourney, AHotkeyOnTheWindowsKeyWorks) {
  start("[编辑框]\r\n编辑框1热键=Win\r\n[选择框]\r\n选择框1组合热键=假\r\n");
  EXPECT_EQ(app->text("按钮热键"), "Win");
  interval_mode();
  elsewhere();
  press({VK_LWIN});
  EXPECT_TRUE(caption_becomes(stop_caption));
  press({VK_LWIN});
  EXPECT_TRUE(caption_becomes(start_caption));
  EXPECT_EQ(config.read(), "[编辑框]\r\n编辑框1热键=Win\r\n[选择框]\r\n选择框1组合热键=假\r\n");
  EXPECT_TRUE(app->close());
}

TEST_F(HotkeyJourney, ARunHoldingTheWindowsKeyThatIsTheHotkeyDoesNotStopItself) {
  start("[编辑框]\r\n编辑框1热键=Win\r\n[选择框]\r\n选择框1组合热键=假\r\n");
  compose->add_wait("300", 1);
  compose->add_hold(VK_LWIN, "Win", 2);
  compose->add_wait("100", 3);
  compose->add_key('R', "R", "单按", 4);
  compose->add_key(VK_LWIN, "Win", "松开", 5);
  compose->add_wait("100", 6);
  compose->add_hold(VK_F8, "F8", 7);
  elsewhere();
  press({VK_LWIN});
  ASSERT_TRUE(pump_until([] { return held(VK_F8); })) << "the run went on past its own Win";
  EXPECT_TRUE(caption_becomes(start_caption));
  press({VK_LWIN});
  EXPECT_TRUE(caption_becomes(stop_caption)) << "the person's Win still starts it";
  EXPECT_TRUE(app->close());
}

TEST_F(HotkeyJourney, KeysARunLeftHeldStartNothingButThePersonsPressStillDoes) {
  start();
  compose->add_key(VK_F9, "F9", "单按", 1);
  compose->add_hold(VK_MENU, "Alt", 2);
  compose->add_hold('1', "1", 3);
  RecorderWindow& window = elsewhere();
  window.clear();
  auto runs = [&] {
    int n = 0;
    for (const ReceivedMessage& m : window.of({WM_KEYDOWN, WM_SYSKEYDOWN})) n += m.wparam == VK_F9;
    return n;
  };
  press({VK_MENU, '1'});
  ASSERT_TRUE(pump_until([&] { return runs() == 1 && caption() == start_caption; }));
  ASSERT_TRUE(held(VK_MENU) && held('1')) << "the run ended holding Alt + 1";
  pump_for(1500ms);
  EXPECT_EQ(runs(), 1) << "the held keys started no second run";
  EXPECT_EQ(caption(), start_caption);
  press({VK_MENU, '1'});
  EXPECT_TRUE(pump_until([&] { return runs() == 2; })) << "the person's Alt + 1 over them does";
  EXPECT_TRUE(app->close());
}

TEST_F(HotkeyJourney, TheHotkeyPressedInTheDialogsBoxIsCapturedAndFiresNothing) {
  start();
  compose->add_key('A', "A", "单按", 1);  // would type into the dialog's box
  HWND dialog = open_hotkey_dialog();
  ASSERT_NE(dialog, nullptr);
  HWND box = AppDriver::dialog_control(dialog, hotkey_dialog_form(), D::HotkeyBox);
  click_at(centre_of(box));
  ASSERT_TRUE(app->wait_until([&] { return app->focus() == box; }));
  pump_for(500ms);  // Wine's reset of the injected key state, as in choose_hotkey
  press({VK_MENU, '1'});
  EXPECT_TRUE(app->wait_until([&] { return app->text_of(box) == "Alt + 1"; })) << app->text_of(box);
  pump_for(1500ms);  // past the wait of a run for the hotkey's keys to go up
  EXPECT_EQ(app->text_of(box), "Alt + 1") << "no run typed into it";
  EXPECT_EQ(caption(), start_caption);
  press({VK_PAUSE});
  EXPECT_TRUE(app->wait_until([&] { return app->text_of(box) == "Pause"; })) << app->text_of(box);
  pump_for(500ms);
  EXPECT_EQ(app->list_row_count(), 1) << "Pause captured nothing";
  PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(app->wait_until([&] { return !IsWindow(dialog); }));
  elsewhere();
  press({VK_PAUSE});
  EXPECT_TRUE(app->wait_until([&] { return app->list_row_count() == 3; })) << "Pause captures again";
  EXPECT_TRUE(app->close());
}

TEST_F(HotkeyJourney, AConfigThatCannotBeWrittenIsToldAndTheHotkeyStays) {
  const std::string stored = "[编辑框]\r\n编辑框1热键=Alt + 1\r\n[选择框]\r\n选择框1组合热键=真\r\n";
  start(stored);
  interval_mode();
  config.set_read_only(true);
  HWND dialog = open_hotkey_dialog();
  ASSERT_NE(dialog, nullptr);
  HWND box = AppDriver::dialog_control(dialog, hotkey_dialog_form(), D::HotkeyBox);
  click_at(centre_of(box));
  ASSERT_TRUE(app->wait_until([&] { return app->focus() == box; }));
  pump_for(500ms);
  hold_keys({VK_F4}, 250);
  ASSERT_TRUE(app->wait_until([&] { return app->text_of(box) == "F4"; })) << app->text_of(box);
  click_at(centre_of(AppDriver::dialog_control(dialog, hotkey_dialog_form(), D::OkButton)));
  HWND told = wait_for_dialog(app->process_id(), u"键鼠回放助手");
  ASSERT_NE(told, nullptr) << "the failure is shown";
  EXPECT_NE(message_box_text(told).find(u"config.ini"), std::u16string::npos);
  press_keys({VK_RETURN});
  EXPECT_TRUE(wait_until_closed(told));
  PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(app->wait_until([&] { return !IsWindow(dialog); }));
  EXPECT_EQ(config.read(), stored);
  EXPECT_EQ(app->text("按钮热键"), "Alt + 1");
  elsewhere();
  press({VK_F4});
  pump_for(300ms);
  EXPECT_EQ(caption(), start_caption) << "F4 is not the hotkey";
  press({VK_MENU, '1'});
  EXPECT_TRUE(caption_becomes(stop_caption)) << "Alt + 1 still is";
  press({VK_MENU, '1'});
  EXPECT_TRUE(caption_becomes(start_caption));
  EXPECT_TRUE(app->close());
}

TEST_F(HotkeyJourney, ClosingTheWindowDuringARunTheHotkeyStartedEndsTheProgramCleanly) {
  start();
  compose_long_hold();
  elsewhere();
  press({VK_MENU, '1'});
  ASSERT_TRUE(pump_until([] { return held(VK_F8); })) << "the hotkey's run is under way";
  EXPECT_TRUE(app->close(20s)) << "not the minute of the wait";
  EXPECT_EQ(app->exit_code(), 0u) << "no crash at exit";
  EXPECT_FALSE(held(VK_F8));
}

TEST_F(HotkeyJourney, PauseCapturesAgainOnceItIsNoLongerTheStartStopHotkey) {
  start("[编辑框]\r\n编辑框1热键=Pause\r\n[选择框]\r\n选择框1组合热键=假\r\n");
  interval_mode();
  elsewhere();
  press({VK_PAUSE});
  EXPECT_TRUE(caption_becomes(stop_caption)) << "Pause toggles";
  press({VK_PAUSE});
  EXPECT_TRUE(caption_becomes(start_caption));
  EXPECT_EQ(app->list_row_count(), 0);

  SetForegroundWindow(app->main_window());
  choose_hotkey({VK_F4}, "F4");
  EXPECT_EQ(config.read(), "[编辑框]\r\n编辑框1热键=F4\r\n[选择框]\r\n选择框1组合热键=假\r\n");
  elsewhere();
  press({VK_PAUSE});
  EXPECT_TRUE(app->wait_until([&] { return app->list_row_count() == 2; })) << "Pause captures at once";
  EXPECT_EQ(caption(), start_caption);
  press({VK_F4});
  EXPECT_TRUE(caption_becomes(stop_caption));
  press({VK_F4});
  EXPECT_TRUE(caption_becomes(start_caption));
  EXPECT_TRUE(app->close());
}

}  // namespace
