// Typing speed into a window: a type-text step of 1000 characters, ASCII and Chinese
// mixed, typed into a recorder window whose own thread handles its messages as
// another program would; the time from the step's start to the arrival of the last
// character, over several runs. Prints figures only.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "bench/mixed_text.h"
#include "bench/typing_receiver_win.h"
#include "engine/input_injector.h"
#include "platform/codepage.h"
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

  const std::string text = mixed_text(1000);
  const std::u16string one = codepage::to_utf16(text);

  constexpr int runs = 10;
  TypingReceiver receiver;
  std::thread window([&] { receiver.run(); });
  while (!receiver.ready) Sleep(10);
  Sleep(300);  // the window is shown and has the focus

  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const int before = receiver.chars;
    const double start = now_ms();
    injector.type_text(text);
    const double handed_over = now_ms() - start;
    while (receiver.chars - before < 1000 && now_ms() - start < 10000) Sleep(1);
    const double last = receiver.last_char_ms - start;
    times.push_back(last);
    std::printf("run %2d: %d characters, handed over after %.1f ms, the last one after %.1f ms\n", run,
                receiver.chars - before, handed_over, last);
    Sleep(100);
  }
  // The floor: the same characters as one SendInput of Unicode key pairs, no typist.
  std::vector<INPUT> raw;
  for (char16_t unit : one) {
    for (DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
      INPUT in{};
      in.type = INPUT_KEYBOARD;
      in.ki.wScan = unit;
      in.ki.dwFlags = KEYEVENTF_UNICODE | up;
      raw.push_back(in);
    }
  }
  std::vector<double> floor_times;
  for (int run = 0; run < runs; ++run) {
    const int before = receiver.chars;
    const double start = now_ms();
    SendInput(static_cast<UINT>(raw.size()), raw.data(), sizeof(INPUT));
    while (receiver.chars - before < 1000 && now_ms() - start < 10000) Sleep(1);
    floor_times.push_back(receiver.last_char_ms - start);
    Sleep(100);
  }
  PostThreadMessageW(receiver.thread_id, WM_QUIT, 0, 0);
  window.join();
  std::u16string expected;
  for (int run = 0; run < 2 * runs; ++run) expected += one;
  std::sort(times.begin(), times.end());
  std::sort(floor_times.begin(), floor_times.end());
  std::printf("1000 characters: median %.1f ms, slowest %.1f ms to the last character; all %s\n",
              times[times.size() / 2], times.back(), receiver.received == expected ? "as typed" : "NOT as typed");
  std::printf("one SendInput of the same key pairs: median %.1f ms, slowest %.1f ms\n",
              floor_times[floor_times.size() / 2], floor_times.back());
  return 0;
}
