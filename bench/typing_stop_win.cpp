// How soon a stop ends a long typed text: a 5000-character text (ASCII and Chinese)
// is typed by a run's pass on a thread of its own into a recorder window whose own
// thread handles its messages as another program would; once some pieces of it have
// been handed over the run is stopped from the main thread as run control stops it (its input cut off and its
// keys released). For each stop: the time from the stop to the last piece handed to
// the system, and to the last message the window received. Prints figures only.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/mixed_text.h"
#include "bench/typing_receiver_win.h"
#include "engine/held_input_tracker.h"
#include "engine/input_injector.h"
#include "platform/codepage.h"
#include "platform/win32/win32_input_sink.h"
#include "platform/win32/win32_virtual_desktop.h"
#include "platform/win32/win32_waiter.h"
#include "testkit/qpc_clock_win.h"

namespace {

class PieceTimesSink : public Win32InputSink {
 public:
  bool send_keys(std::span<const KeyInput> keys) override {
    bool taken = Win32InputSink::send_keys(keys);
    std::lock_guard lock(mutex_);
    last_ms_ = now_ms();
    ++pieces_;
    return taken;
  }
  double last_ms() {
    std::lock_guard lock(mutex_);
    return last_ms_;
  }
  int pieces() {
    std::lock_guard lock(mutex_);
    return pieces_;
  }

 private:
  std::mutex mutex_;
  double last_ms_ = 0;
  int pieces_ = 0;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Until the window has had no key message for 300 ms.
void wait_quiet(const TypingReceiver& receiver) {
  int seen = -1;
  while (receiver.messages != seen) {
    seen = receiver.messages;
    Sleep(300);
  }
}

}  // namespace

int main() {
  PieceTimesSink system;
  HeldInputTracker held(system);
  Win32StopSignal stop;
  Win32Waiter waiter(stop);
  VirtualDesktop desktop = read_virtual_desktop();
  InputInjector injector(held, waiter, desktop);

  const std::string text = mixed_text(5000);

  TypingReceiver receiver;
  std::thread window([&] { receiver.run(); });
  while (!receiver.ready) Sleep(10);
  Sleep(300);

  uint64_t run = 0;
  {  // the whole text, no stop
    const int before = receiver.chars;
    const double start = now_ms();
    std::thread pass([&] {
      HeldInputTracker::RunScope scope(held, ++run);
      injector.type_text(text);
    });
    pass.join();
    const double handed = system.last_ms() - start;
    wait_quiet(receiver);
    std::printf("whole text: %d pieces handed over in %.1f ms, last message after %.1f ms, %d characters\n",
                system.pieces(), handed, receiver.last_message_ms - start, receiver.chars - before);
  }

  std::vector<double> to_piece, to_message;
  for (int after_pieces : {2, 10, 40, 80}) {
    for (int rep = 0; rep < 3; ++rep) {
      const int before = receiver.chars;
      const int pieces_before = system.pieces();
      const uint64_t this_run = ++run;
      std::thread pass([&] {
        HeldInputTracker::RunScope scope(held, this_run);
        injector.type_text(text);
      });
      while (system.pieces() - pieces_before < after_pieces) Sleep(0);
      const double stop_ms = now_ms();
      held.release(this_run);
      stop.raise();
      pass.join();
      wait_quiet(receiver);
      stop.clear();
      const double piece = std::max(0.0, system.last_ms() - stop_ms);
      const double message = receiver.last_message_ms - stop_ms;
      to_piece.push_back(piece);
      to_message.push_back(message);
      std::printf("stop after %3d pieces: last piece %5.1f ms after the stop, last message %6.1f ms after it; "
                  "%4d characters arrived\n",
                  after_pieces, piece, message, receiver.chars - before);
      Sleep(200);
    }
  }
  PostThreadMessageW(receiver.thread_id, WM_QUIT, 0, 0);
  window.join();
  std::printf("stop to last piece handed over: median %.1f ms, longest %.1f ms\n", median(to_piece),
              *std::max_element(to_piece.begin(), to_piece.end()));
  std::printf("stop to last message received:  median %.1f ms, longest %.1f ms\n", median(to_message),
              *std::max_element(to_message.begin(), to_message.end()));
  return 0;
}
