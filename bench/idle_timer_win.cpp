// The floor under the program's idle cost: a windowless 20 ms thread timer and a
// message loop, reading KEYS keys (default 0) with GetAsyncKeyState each tick, as the
// hotkey scan does. Runs until killed; measure it with bench/idle_cpu.sh.
//
//   idle_timer_win.exe [KEYS]
#include <windows.h>

#include <cstdlib>

namespace {
int keys_per_tick = 0;
void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
  for (int code = 1; code <= keys_per_tick; ++code) GetAsyncKeyState(code);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) keys_per_tick = std::atoi(argv[1]);
  SetTimer(nullptr, 16661, 20, tick);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
