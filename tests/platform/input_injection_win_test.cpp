// Real injection into a window of the test's own, under the system's input routing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/held_input_tracker.h"
#include "engine/input_injector.h"
#include "engine/step_interpreter.h"
#include "engine/typist.h"
#include "platform/win32/win32_input_sink.h"
#include "platform/win32/win32_virtual_desktop.h"
#include "platform/win32/win32_waiter.h"
#include "script/step_codes.h"
#include "testkit/qpc_clock_win.h"
#include "tests/platform/recorder_window_test_win.h"
#include "tests/support/message_pump_win.h"

namespace {

using namespace std::chrono_literals;

// The system's sink, noting when each button went down: the pause between the two
// clicks of a double click is the injector's, while the times at which the window
// receives them also hold Wine's delivery, which can bunch them up.
class ButtonTimesSink : public Win32InputSink {
 public:
  void mouse_event(uint32_t flags, int32_t dx, int32_t dy) override {
    if (flags & (MouseFlags::LeftDown | MouseFlags::RightDown | MouseFlags::MiddleDown))
      down_ms.push_back(now_ms());
    Win32InputSink::mouse_event(flags, dx, dy);
  }
  std::vector<double> down_ms;
};

class InputInjection : public RecorderWindowTest {
 protected:
  void SetUp() override {
    SetCursorPos(recorder.centre().x, recorder.centre().y);
    RecorderWindowTest::SetUp();
  }
  // Pumps until `count` messages of those kinds have come, or a limit passed.
  std::vector<ReceivedMessage> wait_for(std::initializer_list<UINT> kinds, size_t count) {
    pump_until([&] { return recorder.of(kinds).size() >= count; }, 3s);
    pump_for(30ms);  // and catch any that should not have come
    return recorder.of(kinds);
  }

  ButtonTimesSink sink;
  Win32StopSignal stop;
  Win32Waiter waiter{stop};
  VirtualDesktop desktop = read_virtual_desktop();
  InputInjector injector{sink, waiter, desktop};
};

constexpr std::initializer_list<UINT> buttons{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN,
                                              WM_RBUTTONUP,   WM_MBUTTONDOWN, WM_MBUTTONUP};
constexpr std::initializer_list<UINT> keys{WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP};

std::vector<UINT> kinds_of(const std::vector<ReceivedMessage>& messages) {
  std::vector<UINT> out;
  for (const ReceivedMessage& m : messages) out.push_back(m.message);
  return out;
}

TEST_F(InputInjection, AClickArrivesAsDownAndUp) {
  injector.mouse_button(MouseButton::Left, MouseAction::Click);
  EXPECT_EQ(kinds_of(wait_for(buttons, 2)), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
  recorder.clear();
  injector.mouse_button(MouseButton::Right, MouseAction::Click);
  EXPECT_EQ(kinds_of(wait_for(buttons, 2)), (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP}));
}

// Within the system's double-click time for every button, so that the target takes
// the two clicks as one double click.
TEST_F(InputInjection, EveryDoubleClickIsAbout100MsApart) {
  for (auto [button, down, up] : {std::tuple<int32_t, UINT, UINT>{MouseButton::Left, WM_LBUTTONDOWN, WM_LBUTTONUP},
                                  std::tuple<int32_t, UINT, UINT>{MouseButton::Right, WM_RBUTTONDOWN, WM_RBUTTONUP},
                                  std::tuple<int32_t, UINT, UINT>{MouseButton::Middle, WM_MBUTTONDOWN, WM_MBUTTONUP}}) {
    recorder.clear();
    sink.down_ms.clear();
    injector.mouse_button(button, MouseAction::DoubleClick);
    std::vector<ReceivedMessage> got = wait_for(buttons, 4);
    ASSERT_EQ(kinds_of(got), (std::vector<UINT>{down, up, down, up})) << button;
    ASSERT_EQ(sink.down_ms.size(), 2u) << button;
    double gap = sink.down_ms[1] - sink.down_ms[0];
    EXPECT_GE(gap, 99.0) << button;
    EXPECT_LT(gap, static_cast<double>(GetDoubleClickTime())) << button;
  }
}

TEST_F(InputInjection, KeyTapsCarryTheScanCodeAndTheExtendedBit) {
  struct Case {
    int32_t key;
    bool extended;
  };
  for (Case c : {Case{'A', true}, Case{'A', false}, Case{VK_RIGHT, true}, Case{VK_F5, false}}) {
    recorder.clear();
    injector.key_event(c.key, KeyAction::Tap, c.extended);
    std::vector<ReceivedMessage> got = wait_for(keys, 2);
    ASSERT_EQ(kinds_of(got), (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP})) << c.key;
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(c.key), MAPVK_VK_TO_VSC);
    ASSERT_NE(scan, 0u);
    for (const ReceivedMessage& m : got) {
      EXPECT_EQ(m.wparam, static_cast<WPARAM>(c.key));
      EXPECT_EQ((m.lparam >> 16) & 0xFF, static_cast<LPARAM>(scan)) << c.key;
      EXPECT_EQ(((m.lparam >> 24) & 1) != 0, c.extended) << c.key;
    }
    EXPECT_EQ((got[1].lparam >> 31) & 1, 1) << "the up event's transition bit";
  }
}

TEST_F(InputInjection, HeldKeysStayDownUntilReleased) {
  HeldInputTracker tracker(sink);
  InputInjector held(tracker, waiter, desktop);
  HeldInputTracker::RunScope run(tracker, 1);
  held.key_event(VK_SHIFT, KeyAction::Down, true);
  held.mouse_button(MouseButton::Left, MouseAction::Press);
  wait_for(buttons, 1);
  EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
  EXPECT_TRUE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
  tracker.release(1);
  wait_for(buttons, 2);
  EXPECT_FALSE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
  EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
}

TEST_F(InputInjection, ACombinationPressesInOrderAndLetsGoLastToFirst) {
  ScriptList list;
  list.append_code_line(R"(["组合按键","Ctrl + Shift + A",""])");
  list.append_code_line(R"(["组合按键","Alt + B",""])");
  StepInterpreter(list, injector, waiter).run_pass([] { return true; });
  std::vector<ReceivedMessage> got = wait_for(keys, 10);
  std::vector<std::pair<bool, WPARAM>> order;  // down?, key
  for (const ReceivedMessage& m : got) order.push_back({m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN, m.wparam});
  EXPECT_EQ(order, (std::vector<std::pair<bool, WPARAM>>{{true, VK_CONTROL}, {true, VK_SHIFT}, {true, 'A'},
                                                         {false, 'A'}, {false, VK_SHIFT}, {false, VK_CONTROL},
                                                         {true, VK_MENU}, {true, 'B'}, {false, 'B'}, {false, VK_MENU}}));
  ASSERT_EQ(got.size(), 10u);
  EXPECT_EQ(got[7].message, static_cast<UINT>(WM_SYSKEYDOWN)) << "B under Alt";
  EXPECT_EQ(got[8].message, static_cast<UINT>(WM_SYSKEYUP)) << "B let go under Alt";
  for (const ReceivedMessage& m : got) EXPECT_FALSE((m.lparam >> 24) & 1) << "the left Ctrl, Shift and Alt: " << m.wparam;
}

TEST_F(InputInjection, TypedTextArrivesAsCharacters) {
  injector.type_text("中文 a+b%^~{TAB}(x)");
  const std::u16string expected = u"中文 a+b%^~\t(x)";
  pump_until([&] { return recorder.chars().size() >= expected.size(); }, 3s);
  pump_for(30ms);
  EXPECT_EQ(recorder.chars(), expected);
  recorder.clear();
  type_keys(sink, waiter, u"\U0001F600{ENTER}");
  pump_until([&] { return recorder.chars().size() >= 3; }, 3s);
  EXPECT_EQ(recorder.chars(), u"\xD83D\xDE00\r");
}

TEST_F(InputInjection, BracesThatNameNoKeyArriveAsTheirCharacters) {
  injector.type_text("abc{ENTER{U+1F600}{NOKEY}");
  const std::u16string expected = u"abc{ENTER\xD83D\xDE00{NOKEY}";
  pump_until([&] { return recorder.chars().size() >= expected.size(); }, 3s);
  pump_for(30ms);
  EXPECT_EQ(recorder.chars(), expected);
}

// Where the cursor is after a move, once the system has moved it.
POINT landed_after(const std::function<void()>& move) {
  SetCursorPos(600, 600);
  pump_for(20ms);
  move();
  POINT at{-1, -1};
  pump_until([&] {
    GetCursorPos(&at);
    return at.x != 600 || at.y != 600;
  }, 1s);
  pump_for(20ms);
  GetCursorPos(&at);
  return at;
}

// The system maps a normalised value back to a pixel rounding down, so a value
// truncated from a scaled position that is not whole lands one pixel short; ours,
// rounded up, lands on the pixel asked for.
TEST_F(InputInjection, AnAbsoluteMoveLandsOnThePixelWhereATruncatedOneFallsShort) {
  ASSERT_EQ(desktop.width, 1280) << "the figures are for the test harness's 1280 x 1024 screen";
  ASSERT_EQ(desktop.height, 1024);
  struct Case {
    const char* behaviour;
    POINT asked, truncated_lands;
  };
  for (Case c : {Case{"the origin", {0, 0}, {0, 0}},
                 Case{"x 51.2, y 64: x falls short", {1, 1}, {0, 1}},
                 Case{"x 13107.2", {256, 5}, {255, 5}},
                 Case{"x 17049.6", {333, 777}, {332, 777}},
                 Case{"the centre is whole", {640, 512}, {640, 512}},
                 Case{"the last pixel, x 65484.8", {1279, 1023}, {1278, 1023}}}) {
    const double sx = c.asked.x * 65536.0 / desktop.width, sy = c.asked.y * 65536.0 / desktop.height;
    POINT truncated = landed_after([&] {
      sink.mouse_event(MouseFlags::Move | MouseFlags::Absolute | MouseFlags::VirtualDesk, static_cast<int32_t>(sx),
                       static_cast<int32_t>(sy));
    });
    EXPECT_EQ(truncated.x, c.truncated_lands.x) << c.behaviour;
    EXPECT_EQ(truncated.y, c.truncated_lands.y) << c.behaviour;
    POINT ours = landed_after([&] { injector.move_cursor_absolute(c.asked.x, c.asked.y); });
    EXPECT_EQ(ours.x, c.asked.x) << c.behaviour;
    EXPECT_EQ(ours.y, c.asked.y) << c.behaviour;
  }
}

TEST_F(InputInjection, TheWalkEndsOnItsTargetOrAtTheEdge) {
  SetCursorPos(100, 100);
  injector.walk_cursor(110, 104, 1);
  POINT at;
  GetCursorPos(&at);
  EXPECT_EQ(at.x, 110);
  EXPECT_EQ(at.y, 104);
  injector.walk_cursor(-50, 90, 1);  // off the screen: ends where the cursor stops
  GetCursorPos(&at);
  EXPECT_EQ(at.x, 0);
  EXPECT_EQ(at.y, 90);
}

}  // namespace
