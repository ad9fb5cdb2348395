// What recording costs the system's input: the time spent in the program's low-level
// hook procedures per event, over 1 000 injected events (500 key taps of F9, from
// another thread, as another program's input), and whether every event reached the
// recording. Prints figures only.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/win32/win32_input_hook.h"

int main() {
  constexpr int events = 1000;
  Win32InputHook hook;
  std::atomic<int> delivered{0};
  if (!hook.start([&](const HookedInput&) { ++delivered; })) {
    std::printf("the hooks could not be installed\n");
    return 1;
  }
  std::thread presser([] {
    for (int i = 0; i < events / 2; ++i) {
      keybd_event(VK_F9, 0, 0, 0);
      keybd_event(VK_F9, 0, KEYEVENTF_KEYUP, 0);
      if (i % 10 == 9) Sleep(1);
    }
  });
  presser.join();
  for (int i = 0; i < 200 && delivered < events; ++i) Sleep(10);
  hook.stop();

  std::vector<double> costs = hook.procedure_costs_us();
  std::sort(costs.begin(), costs.end());
  double median = costs.empty() ? 0 : costs[costs.size() / 2];
  double max = costs.empty() ? 0 : costs.back();
  std::printf("hook procedures over %zu events: median %.1f us, max %.1f us; %d injected, %d recorded, %d dropped\n",
              costs.size(), median, max, events, delivered.load(), events - delivered.load());
  return 0;
}
