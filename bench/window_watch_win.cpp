// The rows that follow a window, under this system: how long one search of the
// desktop's windows by title takes (with some windows of our own about), and how long
// after a window appears the wait for it ends, that is the next row could begin (a
// pass of "等待窗口" on a thread of its own with the program's waits and windows; the
// window is brought to the front within that time). Prints figures only, in
// milliseconds.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/input_injector.h"
#include "engine/step_interpreter.h"
#include "engine/window_watch.h"
#include "platform/win32/win32_desktop_windows.h"
#include "platform/win32/win32_input_sink.h"
#include "platform/win32/win32_stop_signal.h"
#include "platform/win32/win32_virtual_desktop.h"
#include "platform/win32/win32_waiter.h"
#include "script/code_line.h"
#include "testkit/bench_figures_win.h"
#include "testkit/painted_window_win.h"
#include "testkit/qpc_clock_win.h"

namespace {

constexpr uint32_t grey = 0x808080;

Figures search_cost() {
  Win32DesktopWindows windows;
  std::vector<double> ms;
  for (int i = 0; i < 200; ++i) {
    const double t0 = now_ms();
    if (windows.find_titled("没有这样的窗口")) std::printf("found!\n");
    ms.push_back(now_ms() - t0);
  }
  return figures(ms);
}

// The time from showing the window to the end of the wait, over `rounds` rounds.
Figures appearance_to_next_row(PaintedWindow& window, int rounds) {
  std::vector<double> latency;
  for (int round = 0; round < rounds; ++round) {
    ShowWindow(window.handle(), SW_HIDE);
    const std::wstring title = L"跟随的窗口 " + std::to_wstring(round);
    SetWindowTextW(window.handle(), title.c_str());
    pump(50);
    ScriptList list;
    list.append_code_line(CodeLine::build("等待窗口", "跟随的窗口 " + std::to_string(round), "5000"));
    std::atomic<bool> started{false};
    std::atomic<double> ended{0};
    std::atomic<bool> in_front{false};
    std::thread pass([&] {
      Win32StopSignal stop;
      Win32Waiter waiter(stop);
      Win32InputSink sink;
      InputInjector injector(sink, waiter, read_virtual_desktop());
      Win32DesktopWindows windows;
      SteadyClock clock;
      WindowWatch watch(windows, waiter, stop, clock);
      StepInterpreter interpreter(list, injector, waiter, nullptr, &watch);
      started = true;
      const bool timed_out = interpreter.run_pass([] { return true; }).has_value();
      ended = now_ms();
      in_front = !timed_out && GetForegroundWindow() == window.handle();
    });
    while (!started) pump(1);
    // A moment of looks before, at a random phase of the looks' period.
    pump(60 + round * 7 % 20);
    const double shown = now_ms();
    ShowWindow(window.handle(), SW_SHOWNA);
    // Titles of our own windows are read through this thread's messages.
    while (ended == 0) pump(0);
    pass.join();
    if (in_front) latency.push_back(ended - shown);
  }
  std::printf("rounds where the window came to the front: %zu of %d\n", latency.size(), rounds);
  return latency.empty() ? Figures{-1, -1} : figures(latency);
}

}  // namespace

int main() {
  SetProcessDPIAware();
  std::vector<std::unique_ptr<PaintedWindow>> others;
  for (int i = 0; i < 30; ++i) others.push_back(std::make_unique<PaintedWindow>(20 + i * 5, 20 + i * 5, 80, 60, grey));
  pump(200);
  const Figures search = search_cost();
  std::printf("search of the windows by title (%zu windows of ours about): median %.3f max %.3f\n", others.size(),
              search.median, search.max);
  PaintedWindow window(400, 300, 300, 200, grey);
  const Figures next = appearance_to_next_row(window, 20);
  std::printf("window appears -> the wait ends, window in front: median %.1f max %.1f\n", next.median, next.max);
  return 0;
}
