// Typed text into a window of the test's own, through the held input as a run sends
// it: line breaks and tabs press keys, held keys apply, and a stop from another
// thread cuts a long text short.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "app/main_form.h"
#include "engine/held_input_tracker.h"
#include "engine/run_control.h"
#include "platform/codepage.h"
#include "platform/win32/win32_input_sink.h"
#include "platform/win32/win32_virtual_desktop.h"
#include "platform/win32/win32_waiter.h"
#include "testkit/qpc_clock_win.h"
#include "tests/platform/recorder_window_test_win.h"
#include "tests/support/memory_form.h"
#include "tests/support/message_pump_win.h"

namespace {

using namespace std::chrono_literals;

// The system's sink, noting when each typed piece has been handed over.
class PieceTimesSink : public Win32InputSink {
 public:
  bool send_keys(std::span<const KeyInput> keys) override {
    piece_ms.push_back(now_ms());
    bool taken = Win32InputSink::send_keys(keys);
    ++pieces;
    return taken;
  }
  std::vector<double> piece_ms;  // when each began; written by the pass's thread, read once it has ended
  std::atomic<int> pieces{0};
};

class Typing : public RecorderWindowTest {
 protected:
  // Pumps until nothing has come for a while.
  void pump_until_quiet() {
    size_t seen = SIZE_MAX;
    for (int i = 0; i < 100 && recorder.received().size() != seen; ++i) {
      seen = recorder.received().size();
      pump_for(150ms);
    }
  }
  // The rows as one pass of a run of their own.
  void run_pass(const std::vector<std::string>& rows) {
    ScriptList list;
    for (const std::string& r : rows) list.append_code_line(r);
    StepInterpreter interpreter(list, injector, waiter);
    HeldInputTracker::RunScope scope(held, ++runs);
    interpreter.run_pass([] { return true; });
  }
  std::vector<WPARAM> key_downs() const {
    std::vector<WPARAM> out;
    for (const ReceivedMessage& m : recorder.of({WM_KEYDOWN, WM_SYSKEYDOWN})) out.push_back(m.wparam);
    return out;
  }

  PieceTimesSink system;
  HeldInputTracker held{system};
  Win32StopSignal stop;
  Win32Waiter waiter{stop};
  VirtualDesktop desktop = read_virtual_desktop();
  InputInjector injector{held, waiter, desktop};
  uint64_t runs = 0;
};

std::string type_row(const std::string& json_text) { return R"(["输入文本",")" + json_text + R"(",""])"; }

TEST_F(Typing, LineBreaksAndTabsArriveAsTheirKeys) {
  struct Case {
    std::string behaviour;
    std::string json_text;
    std::vector<WPARAM> downs;
    std::u16string chars;
  };
  const std::vector<Case> cases{
      {"LF is Enter between a and b", R"(a\nb)", {VK_PACKET, VK_RETURN, VK_PACKET}, u"a\rb"},
      {"CR LF is one Enter", R"(a\r\nb)", {VK_PACKET, VK_RETURN, VK_PACKET}, u"a\rb"},
      {"a lone CR is Enter", R"(x\r)", {VK_PACKET, VK_RETURN}, u"x\r"},
      {"tab is Tab", R"(中\t文)", {VK_PACKET, VK_TAB, VK_PACKET}, u"中\t文"},
  };
  for (const Case& c : cases) {
    recorder.clear();
    run_pass({type_row(c.json_text)});
    pump_until([&] { return recorder.chars().size() >= c.chars.size(); }, 3s);
    pump_for(50ms);
    EXPECT_EQ(key_downs(), c.downs) << c.behaviour;
    EXPECT_EQ(recorder.chars(), c.chars) << c.behaviour;
  }
}

TEST_F(Typing, KeysHeldByAStepApplyToTheTypedCharacters) {
  struct Case {
    std::string behaviour;
    std::vector<std::string> rows;
    std::vector<WPARAM> downs;
    std::u16string chars;
  };
  const std::vector<Case> cases{
      {"Ctrl held, c typed: Ctrl + C",
       {R"(["键盘按键","按住","Ctrl",""])", type_row("c"), R"(["键盘按键","松开","Ctrl",""])"},
       {VK_CONTROL, 'C'},
       u"\x03"},
      {"Shift held: abc types as ABC",
       {R"(["键盘按键","按住","Shift",""])", type_row("abc"), R"(["键盘按键","松开","Shift",""])"},
       {VK_SHIFT, 'A', 'B', 'C'},
       u"ABC"},
      {"Ctrl held: Chinese still arrives as itself",
       {R"(["键盘按键","按住","Ctrl",""])", type_row("中"), R"(["键盘按键","松开","Ctrl",""])"},
       {VK_CONTROL, VK_PACKET},
       u"中"},
  };
  for (const Case& c : cases) {
    recorder.clear();
    run_pass(c.rows);
    pump_until([&] { return recorder.of({WM_KEYUP}).size() >= c.downs.size(); }, 3s);
    pump_for(50ms);
    EXPECT_EQ(key_downs(), c.downs) << c.behaviour;
    EXPECT_EQ(recorder.chars(), c.chars) << c.behaviour;
    EXPECT_FALSE(GetAsyncKeyState(VK_CONTROL) & 0x8000) << c.behaviour;
    EXPECT_FALSE(GetAsyncKeyState(VK_SHIFT) & 0x8000) << c.behaviour;
  }
}

Win32StopSignal* timer_stops = nullptr;
void CALLBACK raise_stop(HWND, UINT, UINT_PTR, DWORD) { timer_stops->raise(); }

// Typed on the window's own thread, as a run that the button started types: the
// thread's messages are handled between the pieces, so the window hears the text as
// it goes, and a stop that a timer of the thread raises ends the text there.
TEST_F(Typing, ATextTypedOnTheWindowsThreadLetsItsMessagesThrough) {
  recorder.clear();
  timer_stops = &stop;
  const UINT_PTR timer = SetTimer(nullptr, 0, 300, raise_stop);
  injector.type_text(std::string(5000, 'x'));
  KillTimer(nullptr, timer);
  const size_t heard_while_typing = recorder.chars().size();
  stop.clear();
  pump_until_quiet();
  EXPECT_GT(heard_while_typing, 0u) << "the window heard the text while it was typed";
  EXPECT_LT(recorder.chars().size(), 5000u) << "the timer's stop ended the text";
  EXPECT_EQ(recorder.chars(), std::u16string(recorder.chars().size(), u'x'));
}

// The run's pass types on a thread of its own, as after the hotkey; this thread
// handles the window and stops the run once some of the text has arrived.
TEST_F(Typing, AStopFromAnotherThreadCutsALongTextShort) {
  std::string mixed;
  const std::string pieces[] = {"abc 12", "自动化", "Hello", "测试文本", "xyz!"};
  for (size_t i = 0; codepage::to_utf16(mixed).size() < 5000; ++i) mixed += pieces[i % 5];
  mixed = codepage::from_utf16(codepage::to_utf16(mixed).substr(0, 5000));
  std::string letters;
  for (int i = 0; i < 5000; ++i) letters += static_cast<char>('a' + i % 26);
  std::u16string capitals;
  for (char c : letters) capitals += static_cast<char16_t>(c - 'a' + 'A');
  struct Case {
    std::string behaviour;
    std::vector<std::string> rows;
    std::u16string typed;  // what the whole text would give
  };
  const std::vector<Case> cases{
      {"Chinese and ASCII, nothing held", {type_row(mixed)}, codepage::to_utf16(mixed)},
      {"letters under a held Shift", {R"(["键盘按键","按住","Shift",""])", type_row(letters)}, capitals},
  };
  for (const Case& c : cases) {
    recorder.clear();
    system.piece_ms.clear();
    MemoryForm form{main_form()};
    form.set_text(MainControls::CountBox, "1");
    ScriptList list;
    for (const std::string& r : c.rows) list.append_code_line(r);
    // Run control numbers its runs afresh, so the held input is new for it as well.
    HeldInputTracker run_held(system);
    InputInjector run_injector(run_held, waiter, desktop);
    StepInterpreter interpreter(list, run_injector, waiter);
    std::atomic<bool> run_active{false};
    RunProgress progress([] { return int64_t{0}; });
    RunControl run(form, interpreter, run_active, stop, run_held, progress);

    system.pieces = 0;
    std::atomic<bool> pass_over{false}, stop_over{false};
    std::thread hotkey([&] {
      run.toggle();
      pass_over = true;
    });
    // The stop comes from a third thread, so that it does not wait for this one to
    // get through the window's messages.
    double stop_ms = 0, stopped_ms = 0;
    std::thread stopper([&] {
      while (system.pieces < 20 && !pass_over) Sleep(1);
      stop_ms = now_ms();
      run.stop();
      stopped_ms = now_ms();
      stop_over = true;
    });
    pump_until([&] { return pass_over && stop_over; }, 30s);
    hotkey.join();
    stopper.join();
    pump_until_quiet();

    ASSERT_FALSE(system.piece_ms.empty()) << c.behaviour;
    // Once the stop has released the run's keys, nothing of its text may follow; how
    // soon that is depends on the machine's load, which the benchmarks measure.
    EXPECT_LE(system.piece_ms.back(), stopped_ms) << c.behaviour << ": a piece began after the stop";
    const double last_piece_after = system.piece_ms.back() - stop_ms;
    const std::u16string got = recorder.chars();
    EXPECT_LT(got.size(), c.typed.size()) << c.behaviour << ": the text was cut";
    EXPECT_TRUE(got == c.typed.substr(0, got.size())) << c.behaviour << ": what came, came in order";
    const std::vector<ReceivedMessage> keys = recorder.of({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP});
    ASSERT_FALSE(keys.empty());
    if (c.rows.size() == 2) {
      EXPECT_EQ(keys.back().message, static_cast<UINT>(WM_KEYUP)) << c.behaviour;
      EXPECT_EQ(keys.back().wparam, static_cast<WPARAM>(VK_SHIFT)) << c.behaviour << ": the release comes last";
    }
    for (int vk = 1; vk < 255; ++vk) EXPECT_FALSE(GetAsyncKeyState(vk) & 0x8000) << c.behaviour << ": key " << vk;
    const double last_arrival = recorder.received().back().ms - stop_ms;
    RecordProperty(c.rows.size() == 2 ? "shift_last_piece_ms" : "mixed_last_piece_ms", std::to_string(last_piece_after));
    RecordProperty(c.rows.size() == 2 ? "shift_last_arrival_ms" : "mixed_last_arrival_ms",
                   std::to_string(last_arrival));
    std::printf("%s: stop handled in %.1f ms; last piece %.1f ms after the stop, last message %.1f ms after it; "
                "%zu of %zu characters arrived\n",
                c.behaviour.c_str(), stopped_ms - stop_ms, last_piece_after, last_arrival, got.size(), c.typed.size());
  }
}

}  // namespace
