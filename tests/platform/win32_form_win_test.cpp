// Win32Form on the real main window: calls from other threads, events, timers, menus.
#include "platform/win32/win32_form.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "platform/win32/window_text.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/menu_robot_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/test_main_window_win.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Controls are named as in the main window's layout. Tests act through Win32Form by these names
// and check the outcome on the real HWND that main.control returns for the same name.
constexpr std::string_view start_button = "按钮开始执行";
constexpr std::string_view text_box = "编辑框输入文本";
constexpr std::string_view key_box = "编辑框1";
constexpr std::string_view click_box = "选择框单击";

// Each test gets a freshly built main window, so control states, handlers and timers set by one
// test never carry over into the next.
class Win32FormTest : public ::testing::Test {
 protected:
  // Runs `work` on a thread of its own while this (the GUI) thread pumps.
  template <class Work>
  void on_other_thread(Work work) {
    // The worker sets this as its last step; being atomic lets the pumping GUI thread read it
    // without a lock.
    std::atomic<bool> done{false};
    std::thread thread([&] {
      work();
      done = true;
    });
    // The GUI thread keeps pumping while the worker runs, because the form's calls made on the
    // worker are carried out on this thread. pump_until returns false if done never turned true.
    bool finished = pump_until([&] { return done.load(); });
    // The join comes before the assertion. A failed ASSERT_TRUE returns at once, and destroying a
    // joinable std::thread would call std::terminate.
    thread.join();
    ASSERT_TRUE(finished);
  }

  TestMainWindow main;
  // Bound after main, which is declared first and so is already built.
  Win32Form& form = main.form;
};

TEST_F(Win32FormTest, CallsFromAnotherThreadRunOnTheGuiThread) {
  // Written on the worker and read only after on_other_thread has joined it, so the join orders
  // the accesses.
  std::string read_back;
  bool checked = true;
  // Each write is followed by a read of the same control on the worker, so the reads show the
  // calls are carried out in the order they were made.
  on_other_thread([&] {
    form.set_text(start_button, "停止执行");
    read_back = form.text(start_button);
    form.set_checked(click_box, false);
    checked = form.checked(click_box);
    form.set_enabled(start_button, false);
  });
  // Checked through Win32 directly rather than through the form, which shows the changes reached
  // the real controls.
  EXPECT_EQ(window_text(main.control(start_button)), "停止执行");
  EXPECT_EQ(read_back, "停止执行");
  EXPECT_FALSE(checked);
  EXPECT_EQ(SendMessageW(main.control(click_box), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_FALSE(IsWindowEnabled(main.control(start_button)));
}

TEST_F(Win32FormTest, ATimerStartedFromAnotherThreadTicksOnTheGuiThread) {
  // Taken on the test's own thread, which built the window and is the GUI thread.
  const DWORD gui = GetCurrentThreadId();
  // These are atomics because a tick on a wrong thread would race with the reads below.
  std::atomic<int> ticks{0}, wrong_thread{0};
  // The handler is registered here on the GUI thread; only the period is set from the worker.
  form.on_timer(MainControls::Clock, [&] {
    if (GetCurrentThreadId() != gui) ++wrong_thread;
    ++ticks;
  });
  on_other_thread([&] { form.set_timer_period(MainControls::Clock, 20); });
  // A 20 ms period should give three ticks after about 60 ms of pumping.
  EXPECT_TRUE(pump_until([&] { return ticks >= 3; }));
  EXPECT_EQ(wrong_thread, 0);
}

TEST_F(Win32FormTest, DropDownSelectionByIndexAndText) {
  // The drop-down starts on entry 0. Entry 3 is the last entry, since index 4 below is already
  // outside.
  EXPECT_EQ(form.selected_index("组合框3"), 0);
  EXPECT_EQ(form.selected_text("组合框3"), "单击");
  form.select_index("组合框3", 3);
  EXPECT_EQ(form.selected_text("组合框3"), "放开");
  // Each out-of-range index, whether too large or negative, clears the selection rather than
  // keeping the last one.
  for (int outside : {4, 9, -1}) {
    // Selecting entry 2 first makes sure that a -1 afterwards comes from clearing, not from a
    // selection that was already empty.
    form.select_index("组合框3", 2);
    form.select_index("组合框3", outside);
    EXPECT_EQ(form.selected_index("组合框3"), -1) << outside;
    EXPECT_EQ(form.selected_text("组合框3"), "") << outside;
  }
}

TEST_F(Win32FormTest, ChineseTextRoundTripsThroughARealWindowAsUtf16) {
  // Full-width letters, CJK brackets and curly quotes all lie outside ASCII, so any lossy
  // conversion between the UTF-8 string and the window's UTF-16 text would show here.
  const std::string text = "鼠标移动 120,455 【键盘】“引号” ＡＢＣ";
  form.set_text(text_box, text);
  // 64 UTF-16 units hold the whole text plus its terminating zero.
  wchar_t wide[64] = {};
  GetWindowTextW(main.control(text_box), wide, 64);
  // wchar_t is a 16-bit UTF-16 unit on Windows, so the buffer can be read as char16_t text.
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(wide)), u"鼠标移动 120,455 【键盘】“引号” ＡＢＣ");
  // Reading back through the form must turn the UTF-16 back into the same UTF-8 bytes.
  EXPECT_EQ(form.text(text_box), text);
}

// The scheme box: entries replaced in the order given, unsorted, what was typed in
// its field gone, and nothing selected until asked.
TEST_F(Win32FormTest, ChineseTextItemsReplaceAnEditableComboBoxsEntries) {
  constexpr std::string_view combo = "组合框2方案";
  // Reads the entries straight from the combo box with messages, bypassing the form. A 64-unit
  // buffer is enough for each name used here.
  auto entries = [&] {
    HWND c = main.control(combo);
    std::vector<std::u16string> out;
    for (LRESULT i = 0, n = SendMessageW(c, CB_GETCOUNT, 0, 0); i < n; ++i) {
      wchar_t item[64] = {};
      SendMessageW(c, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
      out.emplace_back(reinterpret_cast<const char16_t*>(item));
    }
    return out;
  };
  form.set_items(combo, {"乙.vorn", "old.vorn"});
  // Text typed into the field must be gone after the next set_items.
  form.set_text(combo, "typed");
  form.set_items(combo, {"zeta.vorn", "按键.vorn", "alpha.vorn"});
  // The order is as given, with zeta still before alpha, so the box does not sort its entries.
  EXPECT_EQ(entries(), (std::vector<std::u16string>{u"zeta.vorn", u"按键.vorn", u"alpha.vorn"}));
  // Replacing the entries selects none of them and leaves the edit field empty.
  EXPECT_EQ(form.selected_index(combo), -1);
  EXPECT_EQ(form.text(combo), "");
  form.select_index(combo, 1);
  EXPECT_EQ(form.selected_text(combo), "按键.vorn");
  // Selecting an entry also puts its text into the box's edit field.
  EXPECT_EQ(form.text(combo), "按键.vorn");
  // An empty list removes every entry, and with nothing left the selected text is empty.
  form.set_items(combo, {});
  EXPECT_TRUE(entries().empty());
  EXPECT_EQ(form.selected_text(combo), "");
}

TEST_F(Win32FormTest, UnknownControlsGiveDefaultsAndChangeNothing) {
  // Each setter given a name with no control returns without effect; the getters below show the
  // defaults.
  form.set_text("no such control", "x");
  form.set_checked("no such control", true);
  form.focus("no such control");
  form.set_timer_period("no such control", 50);
  form.set_timer_period(start_button, 50);  // not a timer
  // The defaults are empty text, unchecked, index -1, empty selection text and a period of 0.
  EXPECT_EQ(form.text("no such control"), "");
  EXPECT_FALSE(form.checked("no such control"));
  EXPECT_EQ(form.selected_index("no such control"), -1);
  EXPECT_EQ(form.selected_text(start_button), "");
  EXPECT_EQ(form.timer_period(start_button), 0);
}

TEST_F(Win32FormTest, ClicksReachTheirHandlersAfterTheControlChanged) {
  // Each handler logs what it reads from the form when it runs, so the log shows the control's
  // state as the handler saw it.
  std::vector<std::string> log;
  form.on_click(start_button, [&] { log.push_back("start"); });
  form.on_click(click_box, [&] { log.push_back(form.checked(click_box) ? "click on" : "click off"); });
  form.on_click(MainControls::IntervalRadio,
                [&] { log.push_back(form.checked(MainControls::IntervalRadio) ? "interval on" : "interval off"); });
  // BM_CLICK is sent rather than posted, so each click and its handler finish before the next
  // click.
  for (std::string_view name : {start_button, click_box, MainControls::IntervalRadio, click_box})
    SendMessageW(main.control(name), BM_CLICK, 0, 0);
  // The check box starts checked and the radio unchecked. The first click on the box logs off, the
  // radio's click logs on, and the second click on the box logs on again.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "click off", "interval on", "click on"}));
}

// A click queued while the thread was busy is taken by what the button showed when
// it was made: once its caption has changed meanwhile, the click is dropped. The
// pauses outlast Wine's 16 ms tick, the clock of message times.
TEST_F(Win32FormTest, AButtonsClickMadeBeforeItsCaptionChangedIsDropped) {
  HWND button = main.control(start_button);
  // A real click is injected as mouse input at the button's centre, so the window must be in front
  // for the input to land on the button.
  bring_to_front(main.handle());
  const std::function<void()> real_click = [&] { click_at(centre_of(button)); };
  const std::function<void()> posted_click = [&] { PostMessageW(button, BM_CLICK, 0, 0); };
  struct Case {
    std::string behaviour;
    std::function<void()> click;
    bool change_after_click;  // else before it
    std::string caption;      // set while the thread is busy
    bool taken;
  };
  // Each case starts from the caption the case before it left. The second case changes 停止执行 back
  // to 开始执行, and the third sets 开始执行 again, the same caption as shown, so its click is kept.
  const std::vector<Case> cases{
      {"a real click, then a new caption", real_click, true, "停止执行", false},
      {"a posted click, then a new caption", posted_click, true, "开始执行", false},
      {"a real click, then the same caption again", real_click, true, "开始执行", true},
      {"a new caption, then a real click", real_click, false, "停止执行", true},
      {"a new caption, then a posted click", posted_click, false, "开始执行", true},
  };
  int clicks = 0;
  form.on_click(start_button, [&] { ++clicks; });
  for (const Case& c : cases) {
    clicks = 0;
    if (!c.change_after_click) {
      form.set_text(start_button, c.caption);
      // The pause puts the caption's change clearly before the click's message time.
      Sleep(50);
    }
    c.click();
    // Sleep keeps this thread from pumping, so the click waits in the queue while the caption
    // changes after it.
    Sleep(50);
    if (c.change_after_click) form.set_text(start_button, c.caption);
    // Pumping dispatches the queued click, and only then is it counted or dropped.
    pump_for(300ms);
    EXPECT_EQ(clicks, c.taken ? 1 : 0) << c.behaviour;
  }

  // A click sent from another thread has no time of its own: it always counts.
  form.set_text(start_button, "停止执行");
  clicks = 0;
  // The worker's SendMessageW is carried out when the GUI thread pumps inside on_other_thread.
  on_other_thread([&] { SendMessageW(button, BM_CLICK, 0, 0); });
  EXPECT_EQ(clicks, 1) << "a click sent from another thread";
}

TEST_F(Win32FormTest, KeyDownInAnEditBoxGivesTheNormalisedKeyWithItsModifiers) {
  std::vector<KeyEvent> keys;
  form.on_key_down(key_box, [&](KeyEvent e) { keys.push_back(e); });
  // Sets the held keys in this thread's keyboard state, then sends the key message straight to the
  // box. An lParam of 1 is a repeat count of one.
  auto press = [&](UINT message, WPARAM key, std::initializer_list<int> held) {
    BYTE state[256] = {};
    // The high bit marks a key as down.
    for (int k : held) state[k] = 0x80;
    SetKeyboardState(state);
    SendMessageW(main.control(key_box), message, key, 1);
  };
  press(WM_KEYDOWN, 'A', {});
  press(WM_KEYDOWN, VK_NUMPAD5, {});
  press(WM_KEYDOWN, 'C', {VK_CONTROL});
  press(WM_KEYDOWN, VK_F2, {VK_CONTROL, VK_SHIFT});
  press(WM_SYSKEYDOWN, '1', {VK_MENU});
  press(WM_KEYDOWN, VK_CONTROL, {VK_CONTROL});
  // Cleared so that held modifiers do not leak into later tests on this thread.
  BYTE none[256] = {};
  SetKeyboardState(none);
  // Each event is a key code, then its modifiers. Numpad 5 comes as '5' (53), Ctrl+C as 67 with 1,
  // Ctrl+Shift+F2 as 113 with 3 and Alt+1 as 49 with 4, so Ctrl, Shift and Alt are 1, 2 and 4.
  // Ctrl pressed alone gives 17 with 0, since a modifier key does not count as its own modifier.
  EXPECT_EQ(keys, (std::vector<KeyEvent>{{65, 0}, {53, 0}, {67, 1}, {113, 3}, {49, 4}, {17, 0}}));
}

TEST_F(Win32FormTest, TheKeyGoesOnToTheBoxAfterTheHandler) {
  int handled = 0;
  form.on_key_down(text_box, [&](KeyEvent) { ++handled; });
  form.set_text(text_box, "abc");
  // The caret sits before the first character, so Delete removes the 'a' only if the key still
  // reaches the box after the handler.
  SendMessageW(main.control(text_box), EM_SETSEL, 0, 0);
  SendMessageW(main.control(text_box), WM_KEYDOWN, VK_DELETE, 1);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(form.text(text_box), "bc");
}

TEST_F(Win32FormTest, AltF4InAnEditBoxStillClosesTheWindow) {
  std::vector<KeyEvent> keys;
  form.on_key_down(text_box, [&](KeyEvent e) { keys.push_back(e); });
  BYTE state[256] = {};
  state[VK_MENU] = 0x80;
  SetKeyboardState(state);
  // KF_ALTDOWN shifted into the high word sets the context bit that marks Alt as held for a system
  // key.
  SendMessageW(main.control(text_box), WM_SYSKEYDOWN, VK_F4, 1 | (KF_ALTDOWN << 16));
  BYTE none[256] = {};
  SetKeyboardState(none);
  // The window's handle turns null once Alt+F4 has closed it, after the handler saw the key as F4
  // (115) with Alt (4).
  EXPECT_TRUE(pump_until([&] { return main.handle() == nullptr; }));
  EXPECT_EQ(keys, (std::vector<KeyEvent>{{115, 4}}));
}

TEST_F(Win32FormTest, FocusAndSelectAllReachTheBox) {
  form.set_text(text_box, "hello");
  form.focus(text_box);
  form.select_all_text(text_box);
  EXPECT_EQ(GetFocus(), main.control(text_box));
  DWORD start = 0, end = 0;
  SendMessageW(main.control(text_box), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // Select-all covers 0 to 5, the length of "hello".
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 5u);
}

// The centre of a row of the script list, in the list's client coordinates.
POINT row_point(HWND list, int row) {
  // Setting left to LVIR_BOUNDS asks LVM_GETITEMRECT for the whole row's bounds.
  RECT r{};
  r.left = LVIR_BOUNDS;
  SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
  // A point 60 pixels in from the row's left and halfway down lands inside the row.
  return {r.left + 60, (r.top + r.bottom) / 2};
}

TEST_F(Win32FormTest, ListButtonEventsComeAfterTheRowUnderTheCursorIsSelected) {
  // Adds five rows, each a wait step whose value is its row number plus one.
  for (int i = 0; i < 5; ++i) {
    std::string line = R"(["等待时间",")";
    line += std::to_string(i + 1);
    line += R"(","毫秒",""])";
    main.script.append_code_line(line);
  }
  // A short pump lets the list take in the new rows before their rectangles are read.
  pump_for(20ms);
  HWND list = main.control(MainControls::ScriptList);
  std::vector<std::string> log;
  // Each handler logs the list's selection when it runs, so the log shows whether the row under
  // the cursor was selected first.
  form.on_right_button(MainControls::ScriptList, [&] { log.push_back("right " + std::to_string(main.script.selection())); });
  form.on_double_click(MainControls::ScriptList, [&] { log.push_back("double " + std::to_string(main.script.selection())); });

  POINT p = row_point(list, 3);
  // Posted rather than sent, so the list handles them in queue order, as it would real mouse
  // input.
  PostMessageW(list, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(p.x, p.y));
  PostMessageW(list, WM_RBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  ASSERT_TRUE(pump_until([&] { return log.size() == 1; }));
  p = row_point(list, 1);
  PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  PostMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  // Down, up, double-click, up is the order in which a real double click arrives.
  PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  PostMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  ASSERT_TRUE(pump_until([&] { return log.size() == 2; }));
  EXPECT_EQ(log, (std::vector<std::string>{"right 3", "double 1"}));
}

class Win32FormMenu : public Win32FormTest {
 protected:
  // Registers a handler for every item of the list menu that logs the item's own name, then shows
  // the menu and lets the robot press keys into it.
  std::vector<std::string> pick(const std::vector<WPARAM>& keys) {
    std::vector<std::string> ran;
    for (std::string_view item : main_form().menus.front().items)
      form.on_menu_item(MainControls::ListMenu, item, [&ran, item] { ran.emplace_back(item); });
    // The robot acts once the menu's window appears and presses the keys in order.
    MenuRobot robot([&](HWND menu) { MenuRobot::press(menu, keys); });
    RECT r;
    GetWindowRect(main.control(MainControls::ScriptList), &r);
    // A cursor inside the menu would select the item under it when the menu appears,
    // racing the robot's keys; keep it just outside, as the list's own menu does.
    SetCursorPos(r.left + 27, r.top + 27);
    // ran is read as soon as popup_menu returns, so the picked item's handler has already run by
    // then.
    form.popup_menu(MainControls::ListMenu, r.left + 30, r.top + 30);
    return ran;
  }
};

TEST_F(Win32FormMenu, ThePickedItemsHandlerRunsAlone) {
  // Three downs land on the third item, and only its handler runs.
  EXPECT_EQ(pick({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}), (std::vector<std::string>{"上移"}));
}

TEST_F(Win32FormMenu, TheFirstAndLastItemsCanBePicked) {
  // The first down selects the first item, and a first up wraps around to the last.
  EXPECT_EQ(pick({VK_DOWN, VK_RETURN}), (std::vector<std::string>{"编辑代码"}));
  EXPECT_EQ(pick({VK_UP, VK_RETURN}), (std::vector<std::string>{"从此行执行"}));
}

// Escape closes the menu with nothing picked.
TEST_F(Win32FormMenu, DismissingTheMenuRunsNothing) { EXPECT_TRUE(pick({VK_ESCAPE}).empty()); }

TEST_F(Win32FormMenu, AnUnknownMenuShowsNothing) {
  int ran = 0;
  form.on_menu_item("no menu", "x", [&] { ++ran; });
  // With no menu of that name nothing appears, so no robot is needed and the call returns at once.
  form.popup_menu("no menu", 100, 100);
  EXPECT_EQ(ran, 0);
}

class Win32FormTimer : public Win32FormTest {
 protected:
  void SetUp() override {
    // Every tick records its time on the steady clock.
    form.on_timer(MainControls::Clock, [this] { ticks.push_back(Clock::now()); });
  }
  std::vector<Clock::time_point> ticks;
};

TEST_F(Win32FormTimer, APositivePeriodTicksAndZeroStops) {
  form.set_timer_period(MainControls::Clock, 30);
  EXPECT_EQ(form.timer_period(MainControls::Clock), 30);
  ASSERT_TRUE(pump_until([&] { return ticks.size() >= 3; }));
  form.set_timer_period(MainControls::Clock, 0);
  // These are the ticks already counted when zero was set; none may follow.
  size_t stopped_at = ticks.size();
  pump_for(200ms);
  EXPECT_EQ(ticks.size(), stopped_at);
  EXPECT_EQ(form.timer_period(MainControls::Clock), 0);
}

TEST_F(Win32FormTimer, ANegativePeriodCountsAsZero) {
  form.set_timer_period(MainControls::Clock, 30);
  // A negative period also stops the 30 ms timer that is already running.
  form.set_timer_period(MainControls::Clock, -5);
  EXPECT_EQ(form.timer_period(MainControls::Clock), 0);
  pump_for(200ms);
  EXPECT_TRUE(ticks.empty());
}

// The same period again must not push the next tick back by a whole period; another
// period starts anew. Periods are long against timer jitter, so the two outcomes lie
// hundreds of milliseconds apart.
TEST_F(Win32FormTimer, TheSameValueKeepsTheRunningPeriodAndAnotherRestartsIt) {
  // Restarts the timer at 600 ms and waits 300 ms into its period. It then sets `again` and
  // measures the time to the next tick, or returns 10 s if none came.
  auto first_tick_after_reset = [&](int32_t again) {
    ticks.clear();
    form.set_timer_period(MainControls::Clock, 0);
    form.set_timer_period(MainControls::Clock, 600);
    pump_for(300ms);
    auto reset = Clock::now();
    form.set_timer_period(MainControls::Clock, again);
    pump_until([&] { return !ticks.empty(); });
    return ticks.empty() ? 10s : std::chrono::duration_cast<std::chrono::milliseconds>(ticks.front() - reset);
  };
  // With the same value the running period goes on, so the tick comes about 300 ms after the
  // reset.
  EXPECT_LT(first_tick_after_reset(600), 500ms);
  // With another value the timer restarts, and the first 700 ms period begins at the reset.
  EXPECT_GE(first_tick_after_reset(700), 650ms);
  form.set_timer_period(MainControls::Clock, 0);
}

}  // namespace
