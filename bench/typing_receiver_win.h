#pragma once
// The receiving side of the typing benchmarks: a window of its own on a thread of
// its own, its message loop, and when characters and key messages arrive (QPC).
#include <windows.h>

#include <atomic>
#include <string>

#include "testkit/qpc_clock_win.h"
#include "testkit/recorder_window_win.h"

struct TypingReceiver {
  std::atomic<int> chars{0};
  std::atomic<int> messages{0};  // key messages and characters
  std::atomic<double> last_char_ms{0};
  std::atomic<double> last_message_ms{0};
  std::atomic<bool> ready{false};
  std::u16string received;  // read once the thread has ended
  DWORD thread_id = 0;

  // On the receiving thread, until a WM_QUIT is posted to it.
  void run() {
    thread_id = GetCurrentThreadId();
    RecorderWindow recorder;
    ready = true;
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
      if (m.message < WM_KEYFIRST || m.message > WM_KEYLAST) continue;
      last_message_ms = now_ms();
      ++messages;
      if (m.message == WM_CHAR) {
        last_char_ms = now_ms();
        ++chars;
      }
    }
    received = recorder.chars();
  }
};
