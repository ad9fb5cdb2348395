// How soon a hotkey's callback starts after the key goes down: the program's own
// registry, key state, tick (20 ms) and callback threads; a second thread injects
// F9 with keybd_event 200 times, at moments spread over the tick, and takes the time
// from just before each injection to the start of the callback, split into the part
// before the key state shows the key down (the system's) and the part after (the
// scan and the callback's thread). Prints figures only.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "hotkeys/hotkey_registry.h"
#include "platform/win32/win32_detached_threads.h"
#include "platform/win32/win32_key_state.h"
#include "platform/win32/win32_periodic_tick.h"
#include "testkit/qpc_clock_win.h"

namespace {

// The system's key state, noting when a read first shows F9 down.
class TimedKeys : public KeyStateSource {
 public:
  void read(const KeySet& wanted, KeyStateSnapshot& snapshot) override {
    system_.read(wanted, snapshot);
    const bool down = snapshot.down(VK_F9);
    if (down && !was_down_) seen_at = now_ms();
    was_down_ = down;
  }
  std::atomic<double> seen_at{0};

 private:
  Win32KeyState system_;
  bool was_down_ = false;
};

struct Figures {
  double median, p95, max;
};

Figures figures(std::vector<double> v) {
  if (v.empty()) return {0, 0, 0};
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)], v.back()};
}

}  // namespace

int main() {
  constexpr int presses = 200;
  TimedKeys keys;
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

  std::vector<double> latency, visible, registry_part;
  int missed = 0;
  const DWORD gui = GetCurrentThreadId();
  std::thread presser([&] {
    for (int i = 0; i < presses; ++i) {
      Sleep(static_cast<DWORD>(30 + (i * 7) % 20));  // up long enough to re-arm, at varied phases
      const double pressed = now_ms();
      keybd_event(VK_F9, 0, 0, 0);
      if (WaitForSingleObject(fired, 1000) == WAIT_OBJECT_0) {
        latency.push_back(fired_at - pressed);
        visible.push_back(keys.seen_at - pressed);
        registry_part.push_back(fired_at - keys.seen_at);
      } else {
        ++missed;
      }
      keybd_event(VK_F9, 0, KEYEVENTF_KEYUP, 0);
    }
    PostThreadMessageW(gui, WM_QUIT, 0, 0);
  });
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  presser.join();

  std::printf("hotkey latency over %zu presses (%d missed), tick 20 ms, median / p95 / max in ms:\n", latency.size(),
              missed);
  const struct {
    const char* what;
    Figures f;
  } rows[] = {{"press to callback", figures(latency)},
              {"press to the key state showing it", figures(visible)},
              {"key state showing it to callback", figures(registry_part)}};
  for (const auto& r : rows) std::printf("  %-36s %7.2f %7.2f %7.2f\n", r.what, r.f.median, r.f.p95, r.f.max);
  CloseHandle(fired);
  return 0;
}
