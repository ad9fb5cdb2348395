/*
 * Waits on the test's thread while still dispatching its window messages: pump_until drains the
 * queue, checks the condition, then sleeps until input arrives or 5 ms pass; pump_for and
 * bring_to_front build on it.
 */
#include "tests/support/message_pump_win.h"

namespace {

void dispatch_waiting() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace

bool pump_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    dispatch_waiting();
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    // The 5 ms cap makes `done` get checked again even when no message ever arrives.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

void pump_for(std::chrono::milliseconds duration) {
  pump_until([] { return false; }, duration);
}

void bring_to_front(HWND window) {
  SetForegroundWindow(window);
  pump_until([&] { return GetForegroundWindow() == window; });
  pump_for(std::chrono::milliseconds(500));
}
