// The round trip of a recording: a person's clicks, drags, wheel and keys in windows
// of the test's own are recorded with the real program, ended by the start/stop
// hotkey and replayed by it; the windows must receive the same input again, in the
// same order, with the same flags, places and characters, at about the same times.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/message_pump_win.h"

namespace {

using namespace std::chrono_literals;
namespace M = MainControls;

constexpr char record_button[] = "按钮录制";

struct Received {
  int window = 0;  // 0: the target, 1: the window closed by Alt + F4
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
  double ms = 0;  // when the system took the input in
  bool operator==(const Received& o) const {
    return window == o.window && message == o.message && wparam == o.wparam && lparam == o.lparam;
  }
};

std::string describe(const Received& r) {
  char text[96];
  std::snprintf(text, sizeof text, "w%d %04X %08lX %08lX @%.0f", r.window, r.message,
                static_cast<unsigned long>(r.wparam), static_cast<unsigned long>(r.lparam), r.ms);
  return text;
}

void PrintTo(const Received& r, std::ostream* os) { *os << describe(r); }

std::string describe(const std::vector<Received>& log) {
  std::string out;
  for (const Received& r : log) out += describe(r) + "\n";
  return out;
}

bool logged(UINT message) {
  switch (message) {
    case WM_KEYDOWN: case WM_KEYUP: case WM_SYSKEYDOWN: case WM_SYSKEYUP: case WM_CHAR: case WM_SYSCHAR:
    case WM_DEADCHAR: case WM_SYSDEADCHAR: case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: case WM_MOUSEWHEEL: case WM_MOUSEHWHEEL:
      return true;
    default: return false;
  }
}

// Every key, character, button and wheel message that either window gets, in one
// log. A button pressed in a window captures the mouse, as a program that drags
// does, so that a release over another window still comes to it. Alt's messages do
// not reach the default handling (which would enter menu mode and let go of the
// held keys), except Alt + F4 in the window it closes.
class TargetWindows {
 public:
  TargetWindows() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &TargetWindows::proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KeyReplayRoundTrip";
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&wc);
    target_ = make(0, 830, 100, 400, 300);
  }
  ~TargetWindows() {
    if (closable_) DestroyWindow(closable_);
    DestroyWindow(target_);
  }
  TargetWindows(const TargetWindows&) = delete;
  TargetWindows& operator=(const TargetWindows&) = delete;

  HWND target() const { return target_; }
  HWND closable() const { return closable_; }
  // The second window, below the target, as it was before Alt + F4 closed it.
  void open_closable() {
    if (!closable_) closable_ = make(1, 830, 450, 300, 150);
    bring_to_front(target_);
  }
  POINT on_target(int dx, int dy) const { return at(target_, dx, dy); }
  POINT on_closable() const { return at(closable_, 0, 0); }

  const std::vector<Received>& log() const { return log_; }
  void clear() { log_.clear(); }

 private:
  HWND make(int index, int x, int y, int width, int height) {
    return CreateWindowExW(WS_EX_TOPMOST, L"KeyReplayRoundTrip", index ? L"closable" : L"target", WS_POPUP | WS_VISIBLE,
                           x, y, width, height, nullptr, reinterpret_cast<HMENU>(0), GetModuleHandleW(nullptr), this);
  }
  static POINT at(HWND window, int dx, int dy) {
    RECT r;
    GetWindowRect(window, &r);
    return {(r.left + r.right) / 2 + dx, (r.top + r.bottom) / 2 + dy};
  }

  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE)
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
    auto* self = reinterpret_cast<TargetWindows*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wparam, lparam);
    if (message == WM_NCDESTROY && window == self->closable_) self->closable_ = nullptr;
    if (!logged(message)) return DefWindowProcW(window, message, wparam, lparam);
    // The time the system gave the input, not that of its arrival here, which waits
    // for this thread to pump; a character's is that of the key that typed it, as
    // translating it here stamps it anew.
    const bool character = message == WM_CHAR || message == WM_SYSCHAR || message == WM_DEADCHAR ||
                           message == WM_SYSDEADCHAR;
    if (!character) self->input_ms_ = static_cast<double>(static_cast<DWORD>(GetMessageTime()));
    self->log_.push_back({window == self->target_ ? 0 : 1, message, wparam, lparam, self->input_ms_});
    switch (message) {
      case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: SetCapture(window); break;
      case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
        if (!(wparam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) ReleaseCapture();
        break;
      case WM_SYSKEYDOWN:
        if (wparam == VK_F4 && window == self->closable_) return DefWindowProcW(window, message, wparam, lparam);
        return 0;
      case WM_SYSKEYUP: case WM_SYSCHAR: case WM_SYSDEADCHAR: return 0;
      default: break;
    }
    return 0;
  }

  HWND target_ = nullptr;
  HWND closable_ = nullptr;
  double input_ms_ = 0;
  std::vector<Received> log_;
};

// The person's hand: input injected as a mouse and a keyboard give it, not marked as
// the program's own. A button event carries its place, as Wine may otherwise put the
// pointer back where X last saw it.
INPUT mouse(POINT p, DWORD flags, DWORD data = 0) {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  auto scaled = [](LONG pixel, int origin, int size) {
    return static_cast<LONG>((static_cast<long long>(pixel - origin) * 65536 + size - 1) / size);
  };
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  in.mi.dx = scaled(p.x, left, width);
  in.mi.dy = scaled(p.y, top, height);
  in.mi.mouseData = data;
  return in;
}

INPUT key(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;  // none of the person's keys here is an extended key
  return in;
}

void send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

struct Button {
  DWORD down, up;
};
constexpr Button left_button{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
constexpr Button right_button{MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
constexpr Button middle_button{MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};

void click(POINT p, Button b) {
  SetCursorPos(p.x, p.y);
  send({mouse(p, b.down), mouse(p, b.up)});
}

void double_click(POINT p, Button b) {
  click(p, b);
  pump_for(120ms);
  click(p, b);
}

void drag(POINT from, POINT to) {
  SetCursorPos(from.x, from.y);
  send({mouse(from, left_button.down)});
  pump_for(150ms);
  SetCursorPos((from.x + to.x) / 2, (from.y + to.y) / 2);
  send({mouse({(from.x + to.x) / 2, (from.y + to.y) / 2}, 0)});
  pump_for(150ms);
  SetCursorPos(to.x, to.y);
  send({mouse(to, left_button.up)});
}

void wheel_toward_me(POINT p, int notches) {
  SetCursorPos(p.x, p.y);
  std::vector<INPUT> turns(static_cast<size_t>(notches), mouse(p, MOUSEEVENTF_WHEEL, static_cast<DWORD>(-WHEEL_DELTA)));
  send(turns);
}

void tap(WORD vk, std::chrono::milliseconds hold) {
  send({key(vk, false)});
  pump_for(hold);
  send({key(vk, true)});
}

// A quick chord: the keys down in order, up in the reverse order.
void chord(std::vector<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD k : keys) inputs.push_back(key(k, false));
  for (auto k = keys.rbegin(); k != keys.rend(); ++k) inputs.push_back(key(*k, true));
  send(inputs);
}

// Backspace held: the keyboard repeats it after its delay, every 33 ms.
void hold_with_repeats(WORD vk, int repeats) {
  send({key(vk, false)});
  pump_for(500ms);
  for (int i = 0; i < repeats; ++i) {
    send({key(vk, false)});
    pump_for(33ms);
  }
  send({key(vk, true)});
}

class RoundTripJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<AppDriver>();
    app->to_front();
  }
  void TearDown() override {
    for (int k : {VK_MENU, VK_CONTROL, VK_SHIFT, int{'1'}, VK_BACK})
      keybd_event(static_cast<BYTE>(k), 0, KEYEVENTF_KEYUP, 0);
  }
  // Held long enough for the 20 ms polling of the hotkeys to see it, on a machine
  // loaded enough to hold a thread back for half a second.
  void press_hotkey() {
    send({key(VK_MENU, false), key('1', false)});
    pump_for(600ms);
    send({key('1', true), key(VK_MENU, true)});
  }
  std::string rows() const {
    std::string out;
    for (int i = 0; i < app->list_row_count(); ++i) out += app->list_cell(i, 3) + "\n";
    return out;
  }
  // A point inside the program's main window, away from its controls' edges.
  POINT over_program() const {
    RECT r;
    GetWindowRect(app->main_window(), &r);
    return {r.left + 40, r.bottom - 40};
  }

  std::unique_ptr<AppDriver> app;
};

// The issue's table of actions, one after another, a quarter of a second apart.
void act_as_a_person(TargetWindows& w, POINT over_program) {
  auto pause = [] { pump_for(250ms); };
  click(w.on_target(-120, -90), left_button);
  pause();
  double_click(w.on_target(-60, -90), left_button);
  pause();
  double_click(w.on_target(0, -90), right_button);
  pause();
  double_click(w.on_target(60, -90), middle_button);
  pause();
  drag(w.on_target(-120, 0), w.on_target(100, 60));
  pause();
  drag(w.on_target(-100, 40), over_program);
  pause();
  wheel_toward_me(w.on_target(50, 20), 3);
  pause();
  tap(VK_RETURN, 150ms);
  pause();
  for (WORD digit : {'2', '0', '2', '1'}) {
    tap(digit, 100ms);
    pump_for(150ms);
  }
  pause();
  chord({VK_SHIFT, '1'});
  pause();
  hold_with_repeats(VK_BACK, 6);
  pause();
  chord({VK_CONTROL, 'C'});
  pause();
  chord({VK_MENU, VK_TAB});  // away: without a window manager, Wine switches nothing
  pump_for(400ms);
  chord({VK_MENU, VK_TAB});  // and back
  pause();
  click(w.on_closable(), left_button);
  pause();
  chord({VK_MENU, VK_F4});
  pause();
}

bool button_down(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

// The second press of a double click: the same button pressed at the same place
// right after its click.
bool second_of_double_click(const std::vector<Received>& log, size_t i) {
  return i >= 2 && button_down(log[i].message) && log[i - 2] == log[i];
}

// Each message's time after the one before it, replayed, within 35 % of the person's,
// or within 40 ms where that is more: pauses under 20 ms are not recorded, waits are
// rounded to 10 ms, and the two processes' scheduling under Wine adds a little. A
// "双击" replays its clicks 100 ms apart, whatever the person's were: its second
// press must come within the double-click time, as the person's did.
std::vector<std::string> times_apart(const std::vector<Received>& person, const std::vector<Received>& replay) {
  std::vector<std::string> out;
  for (size_t i = 1; i < person.size() && i < replay.size(); ++i) {
    const double was = person[i].ms - person[i - 1].ms, is = replay[i].ms - replay[i - 1].ms;
    const bool apart = second_of_double_click(person, i)
                           ? was >= GetDoubleClickTime() || is >= GetDoubleClickTime()
                           : std::abs(is - was) > std::max(0.35 * was, 40.0);
    if (apart)
      out.push_back("#" + std::to_string(i) + " " + describe(person[i]) + ": " + std::to_string(std::lround(was)) +
                    " ms after the one before, replayed " + std::to_string(std::lround(is)));
  }
  return out;
}

TEST_F(RoundTripJourney, TheReplayOfARecordingGivesTheWindowsWhatThePersonDid) {
  TargetWindows w;
  w.open_closable();
  app->click(record_button);
  ASSERT_TRUE(app->wait_until([&] { return app->text(record_button) == "停止录制"; }));
  bring_to_front(w.target());
  w.clear();
  act_as_a_person(w, over_program());
  EXPECT_FALSE(w.closable()) << "Alt + F4 closed the second window";
  pump_for(300ms);
  const std::vector<Received> person = w.log();
  // The hotkey from the target, as for the replay.
  bring_to_front(w.target());
  press_hotkey();
  ASSERT_TRUE(app->wait_until([&] { return app->text(record_button) == "录制"; })) << "the hotkey ended it";
  pump_for(300ms);
  ASSERT_EQ(app->text(M::StartButton), "开始执行");
  const std::string recorded = rows();

  w.open_closable();
  pump_for(300ms);
  const size_t before = w.log().size();
  press_hotkey();
  // The replay begins after the hotkey's keys are up: its Alt is the last it sends.
  auto replay = [&] {
    auto from = w.log().begin() + static_cast<std::ptrdiff_t>(before);
    auto alt_up = std::find_if(from, w.log().end(), [](const Received& r) {
      return (r.message == WM_KEYUP || r.message == WM_SYSKEYUP) && r.wparam == VK_MENU;
    });
    return alt_up == w.log().end() ? std::vector<Received>{} : std::vector<Received>(alt_up + 1, w.log().end());
  };
  pump_until([&] { return replay().size() >= person.size(); }, 60s);
  pump_for(500ms);
  ASSERT_TRUE(app->wait_until([&] { return app->text(M::StartButton) == "开始执行"; }, 30s)) << recorded;
  EXPECT_FALSE(w.closable()) << "the replayed Alt + F4 closed it again";

  const std::vector<Received> replayed = replay();
  const auto differ = std::mismatch(person.begin(), person.end(), replayed.begin(), replayed.end());
  EXPECT_EQ(replayed, person) << "first difference at #" << (differ.first - person.begin()) << "\nrows:\n"
                              << recorded << "person:\n" << describe(person) << "replay:\n" << describe(replayed);
  EXPECT_EQ(times_apart(person, replayed), std::vector<std::string>{}) << "rows:\n" << recorded;
  EXPECT_TRUE(app->close());
}

}  // namespace
