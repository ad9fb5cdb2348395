// How soon a hotkey's callback starts after the key goes down, and how many presses
// it misses, for each source of the scan: the system's key state (GetAsyncKeyState,
// the source where no hook can be installed) and the person's keyboard as a
// low-level hook sees it. The program's own registry, tick (20 ms) and callback
// threads; a second thread injects F9 with keybd_event 200 times, held until the
// callback starts, at moments spread over the tick, and takes the time from just
// before each injection to the start of the callback, split into the part before
// the scan's reading shows the key down and the part after (the scan and the
// callback's thread). Then 200 taps of 30 ms (longer than a tick, as short as a
// quick person's), counting those that fire nothing.
// Prints figures only.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "hotkeys/hotkey_registry.h"
#include "hotkeys/person_key_state.h"
#include "platform/win32/win32_detached_threads.h"
#include "platform/win32/win32_input_hook.h"
#include "platform/win32/win32_key_state.h"
#include "platform/win32/win32_periodic_tick.h"
#include "testkit/qpc_clock_win.h"

namespace {

constexpr int presses = 200, taps = 200, tap_ms = 30;

// A source, noting when a read first shows F9 down.
class TimedKeys : public KeyStateSource {
 public:
  explicit TimedKeys(KeyStateSource& source) : source_(source) {}
  void read(const KeySet& wanted, KeyStateSnapshot& snapshot) override {
    source_.read(wanted, snapshot);
    const bool down = snapshot.down(VK_F9);
    if (down && !was_down_) seen_at = now_ms();
    was_down_ = down;
  }
  std::atomic<double> seen_at{0};

 private:
  KeyStateSource& source_;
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

void measure(const char* name, KeyStateSource& source) {
  TimedKeys keys(source);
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
  int missed = 0, missed_taps = 0;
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
    for (int i = 0; i < taps; ++i) {
      Sleep(static_cast<DWORD>(40 + (i * 7) % 20));
      keybd_event(VK_F9, 0, 0, 0);
      Sleep(tap_ms);
      keybd_event(VK_F9, 0, KEYEVENTF_KEYUP, 0);
      if (WaitForSingleObject(fired, 200) != WAIT_OBJECT_0) ++missed_taps;
    }
    PostThreadMessageW(gui, WM_QUIT, 0, 0);
  });
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  presser.join();
  threads.wait_for_all();

  std::printf("%s: %zu presses fired (%d missed), %d of %d taps of %d ms missed; median / p95 / max in ms:\n", name,
              latency.size(), missed, missed_taps, taps, tap_ms);
  const struct {
    const char* what;
    Figures f;
  } rows[] = {{"press to callback", figures(latency)},
              {"press to the scan reading it down", figures(visible)},
              {"scan reading it down to callback", figures(registry_part)}};
  for (const auto& r : rows) std::printf("  %-36s %7.2f %7.2f %7.2f\n", r.what, r.f.median, r.f.p95, r.f.max);
  CloseHandle(fired);
}

}  // namespace

int main() {
  Win32KeyState system;
  measure("system key state", system);

  PersonKeyState person(system);
  Win32InputHook hook({.mouse = false, .note_costs = false, .renew_ms = 1000});
  if (!person.follow(hook)) {
    std::printf("the keyboard hook could not be installed\n");
    return 1;
  }
  measure("keyboard hook", person);
  hook.stop();
  return 0;
}
