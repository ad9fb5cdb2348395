#pragma once
// Milliseconds from the performance counter: GetTickCount steps every 16 ms under Wine.
#include <windows.h>

inline double now_ms() {
  LARGE_INTEGER t, f;
  QueryPerformanceCounter(&t);
  QueryPerformanceFrequency(&f);
  return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}
