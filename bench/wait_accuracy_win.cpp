// How late the run's waits end under this system: for each time, 200 waits of the
// program's paced_wait (and of its two fallbacks, and of Sleep for comparison); the
// median and the 99th percentile of (actual - requested), in milliseconds. Prints
// figures only.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/win32/win32_waiter.h"
#include "testkit/qpc_clock_win.h"

namespace {

struct Lateness {
  double median, p99, max;
};

Lateness measure(int ms, int waits, const std::function<void(int)>& wait) {
  std::vector<double> late;
  for (int i = 0; i < waits; ++i) {
    double start = now_ms();
    wait(ms);
    late.push_back(now_ms() - start - ms);
  }
  std::sort(late.begin(), late.end());
  auto at = [&](double q) { return late[std::min(late.size() - 1, static_cast<size_t>(q * static_cast<double>(late.size())))]; };
  return {at(0.5), at(0.99), late.back()};
}

}  // namespace

int main() {
  Win32StopSignal stop;
  Win32Waiter high_resolution(stop, Win32Waiter::Timer::HighResolution);
  Win32Waiter standard(stop, Win32Waiter::Timer::Standard);
  Win32Waiter no_timer(stop, Win32Waiter::Timer::None);
  struct Kind {
    const char* name;
    std::function<void(int)> wait;
  };
  const Kind kinds[] = {
      {"paced_wait", [&](int t) { high_resolution.paced_wait(t); }},
      {"  standard timer", [&](int t) { standard.paced_wait(t); }},
      {"  no timer", [&](int t) { no_timer.paced_wait(t); }},
      {"Sleep", [](int t) { Sleep(static_cast<DWORD>(t)); }},
  };
  constexpr int waits = 200;
  std::printf("%-18s %6s %12s %12s %12s\n", "wait", "ms", "median late", "p99 late", "max late");
  for (int ms : {1, 10, 20, 200}) {
    for (const Kind& k : kinds) {
      Lateness l = measure(ms, waits, k.wait);
      std::printf("%-18s %6d %12.3f %12.3f %12.3f\n", k.name, ms, l.median, l.p99, l.max);
      std::fflush(stdout);
    }
  }
  return 0;
}
