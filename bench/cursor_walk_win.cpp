// How long a mouse trajectory's walk of 500 pixels takes: 20 walks across the
// screen with the program's 1 ms pause after each step, timed from start to end
// (500 moving steps and the final one). Prints figures only.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/input_injector.h"
#include "platform/win32/win32_input_sink.h"
#include "platform/win32/win32_virtual_desktop.h"
#include "platform/win32/win32_waiter.h"
#include "testkit/qpc_clock_win.h"

int main() {
  Win32InputSink sink;
  Win32StopSignal stop;
  Win32Waiter waiter(stop);
  VirtualDesktop desktop = read_virtual_desktop();
  InputInjector injector(sink, waiter, desktop);
  constexpr int walks = 20, distance = 500, pause_ms = 1;
  std::vector<double> took;
  for (int i = 0; i < walks; ++i) {
    SetCursorPos(100, 100);
    double start = now_ms();
    injector.walk_cursor(100 + distance, 100, pause_ms);
    took.push_back(now_ms() - start);
  }
  std::sort(took.begin(), took.end());
  std::printf("walk of %d pixels, %d ms pause, %d walks: min %.0f ms, median %.0f ms, max %.0f ms\n", distance,
              pause_ms, walks, took.front(), took[took.size() / 2], took.back());
  return 0;
}
