#pragma once
// What the Wine benchmarks share: the median and the longest of their timings, and
// a message pump that keeps their own windows answering while they wait.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "testkit/qpc_clock_win.h"

struct Figures {
  double median, max;
};

inline Figures figures(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back()};
}

// Dispatches what has arrived at least once, then for `for_ms`, sleeping 1 ms a round.
inline void pump(double for_ms) {
  const double end = now_ms() + for_ms;
  MSG m;
  do {
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    if (for_ms > 0) Sleep(1);
  } while (now_ms() < end);
}
