// How soon a hotkey's callback starts after the key goes down: the program's own
// registry, key state, tick (20 ms) and callback threads; a second thread injects
// F9 with keybd_event 200 times, at moments spread over the tick, and takes the time
// from just before each injection to the start of the callback. Prints figures only.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "bench/qpc_clock_win.h"
#include "hotkeys/hotkey_registry.h"
#include "platform/win32/win32_detached_threads.h"
#include "platform/win32/win32_key_state.h"
#include "platform/win32/win32_periodic_tick.h"

int main() {
  constexpr int presses = 200;
  Win32KeyState keys;
  Win32PeriodicTick tick;
  Win32DetachedThreads threads;
  HotkeyRegistry registry(keys, tick, threads);

  HANDLE fired = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  std::atomic<double> fired_at{0};
  registry.register_hotkey(
      [&](intptr_t) {
        fired_at = now_ms();
        SetEvent(fired);
      },
      VK_F9, 0, 0, 20, false);

  std::vector<double> latency;
  int missed = 0;
  const DWORD gui = GetCurrentThreadId();
  std::thread presser([&] {
    for (int i = 0; i < presses; ++i) {
      Sleep(static_cast<DWORD>(30 + (i * 7) % 20));  // up long enough to re-arm, at varied phases
      const double pressed = now_ms();
      keybd_event(VK_F9, 0, 0, 0);
      if (WaitForSingleObject(fired, 1000) == WAIT_OBJECT_0) latency.push_back(fired_at - pressed);
      else ++missed;
      keybd_event(VK_F9, 0, KEYEVENTF_KEYUP, 0);
    }
    PostThreadMessageW(gui, WM_QUIT, 0, 0);
  });
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  presser.join();

  std::sort(latency.begin(), latency.end());
  auto at = [&](double q) {
    return latency.empty() ? 0.0 : latency[std::min(latency.size() - 1, static_cast<size_t>(q * latency.size()))];
  };
  std::printf("hotkey latency over %zu presses (%d missed), tick 20 ms: median %.2f ms, p95 %.2f ms, max %.2f ms\n",
              latency.size(), missed, at(0.5), at(0.95), latency.empty() ? 0.0 : latency.back());
  CloseHandle(fired);
  return 0;
}
