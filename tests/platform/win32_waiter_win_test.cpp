/*
 * Win32Waiter waits while dispatching this thread's messages, and a Win32StopSignal raised from
 * any thread can cut the wait short. paced_wait lasts its given time and pumping_delay lasts
 * somewhat longer; both return false when stopped and true otherwise. Most tests run once for each
 * Timer kind. They post to a message-only CountingWindow before and during a wait and count what
 * was dispatched, with times taken from now_ms.
 */
#include "platform/win32/win32_waiter.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "testkit/qpc_clock_win.h"

namespace {

// A message-only window that counts the messages it is sent, and may run a handler.
class CountingWindow {
 public:
  // When a second window is built, RegisterClassW fails because the class already exists, and
  // CreateWindowExW still uses that class.
  CountingWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &CountingWindow::proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KeyReplayWaiterTest";
    RegisterClassW(&wc);
    // HWND_MESSAGE makes a message-only window that is never shown; `this` is passed in as the
    // creation parameter.
    window_ = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, this);
  }
  ~CountingWindow() { DestroyWindow(window_); }
  void post() { PostMessageW(window_, message, 0, 0); }
  void post_from_another_thread_after(int ms) {
    // The thread copies the handle rather than this object and is detached, so it posts after ms
    // whether or not the caller is still waiting.
    std::thread([w = window_, ms] {
      Sleep(static_cast<DWORD>(ms));
      PostMessageW(w, message, 0, 0);
    }).detach();
  }
  int handled = 0;
  std::function<void()> on_message;

 private:
  static constexpr UINT message = WM_APP + 7;
  static LRESULT CALLBACK proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
    // WM_NCCREATE is among the first messages a new window gets. Storing the object here lets
    // later messages find it; any earlier message sees null and goes to DefWindowProcW.
    if (msg == WM_NCCREATE) {
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<CountingWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (msg == message && self) {
      ++self->handled;
      if (self->on_message) self->on_message();
      return 0;
    }
    return DefWindowProcW(window, msg, wparam, lparam);
  }
  HWND window_ = nullptr;
};

// Dispatches whatever a test left queued, so the next round starts with an empty queue.
void drain() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
}

const Win32Waiter::Timer all_timers[] = {Win32Waiter::Timer::HighResolution, Win32Waiter::Timer::Standard,
                                         Win32Waiter::Timer::None};

TEST(Win32Waiter, ANonPositiveTimeReturnsAtOnceWithoutDispatching) {
  Win32StopSignal stop;
  CountingWindow window;
  for (Win32Waiter::Timer timer : all_timers) {
    Win32Waiter waiter(stop, timer);
    window.post();
    // Zero and negative times down to INT32_MIN return true at once, and the message posted
    // beforehand stays undelivered.
    for (int32_t ms : {0, -5, INT32_MIN}) {
      double start = now_ms();
      EXPECT_TRUE(waiter.paced_wait(ms)) << ms;
      EXPECT_TRUE(waiter.pumping_delay(ms)) << ms;
      EXPECT_LT(now_ms() - start, 50.0) << ms;
    }
    EXPECT_EQ(window.handled, 0);
    drain();
    window.handled = 0;
  }
}

TEST(Win32Waiter, PacedWaitLastsItsTimeAndDispatchesWhatArrives) {
  Win32StopSignal stop;
  for (Win32Waiter::Timer timer : all_timers) {
    CountingWindow window;
    Win32Waiter waiter(stop, timer);
    window.post();
    // One message is already waiting when the wait begins and one arrives 60 ms into it; both must
    // be dispatched.
    window.post_from_another_thread_after(60);
    double start = now_ms();
    EXPECT_TRUE(waiter.paced_wait(200)) << static_cast<int>(timer);
    double took = now_ms() - start;
    // A tenth of a millisecond of slack allows for clock rounding.
    EXPECT_GE(took, 199.9) << static_cast<int>(timer);
    EXPECT_LT(took, 1000.0) << static_cast<int>(timer);
    EXPECT_EQ(window.handled, 2) << static_cast<int>(timer);
  }
}

TEST(Win32Waiter, AHandlerRunsInsideTheWaitAndTheWaitGoesOnToItsEnd) {
  Win32StopSignal stop;
  Win32Waiter waiter(stop);
  CountingWindow window;
  double handled_at = 0;
  window.on_message = [&] {
    handled_at = now_ms();
    // The nested wait in the handler uses the same waiter, and the outer wait still ends at its
    // own time.
    EXPECT_TRUE(waiter.paced_wait(30)) << "a wait nested in the handler";
  };
  window.post_from_another_thread_after(50);
  double start = now_ms();
  EXPECT_TRUE(waiter.paced_wait(150));
  EXPECT_EQ(window.handled, 1);
  EXPECT_GE(handled_at - start, 40.0);
  EXPECT_GE(now_ms() - start, 149.9);
}

TEST(Win32Waiter, AStopFromAnotherThreadWakesTheWait) {
  for (Win32Waiter::Timer timer : all_timers) {
    Win32StopSignal stop;
    Win32Waiter waiter(stop, timer);
    // Raised 100 ms into a 20 s wait, so the wait must end long before its time.
    std::thread stopper([&] {
      Sleep(100);
      stop.raise();
    });
    double start = now_ms();
    EXPECT_FALSE(waiter.paced_wait(20000)) << static_cast<int>(timer);
    EXPECT_LT(now_ms() - start, 5000.0) << static_cast<int>(timer);
    stopper.join();
    // Cleared so that the second wait does not end at once on the first raise.
    stop.clear();
    std::thread stopper2([&] {
      Sleep(100);
      stop.raise();
    });
    start = now_ms();
    EXPECT_FALSE(waiter.pumping_delay(20000)) << static_cast<int>(timer);
    EXPECT_LT(now_ms() - start, 5000.0) << static_cast<int>(timer);
    stopper2.join();
  }
}

TEST(Win32Waiter, AStopRaisedInAHandlerEndsTheWaitThatDispatchedIt) {
  Win32StopSignal stop;
  Win32Waiter waiter(stop);
  CountingWindow window;
  // The handler runs inside the wait, and its raise ends that same wait.
  window.on_message = [&] { stop.raise(); };
  window.post_from_another_thread_after(30);
  double start = now_ms();
  EXPECT_FALSE(waiter.paced_wait(20000));
  EXPECT_LT(now_ms() - start, 5000.0);
}

TEST(Win32Waiter, ARaisedStopEndsEveryWaitAtOnceUntilCleared) {
  Win32StopSignal stop;
  Win32Waiter waiter(stop);
  stop.raise();
  EXPECT_TRUE(stop.raised());
  double start = now_ms();
  EXPECT_FALSE(waiter.paced_wait(5000));
  EXPECT_FALSE(waiter.pumping_delay(5000));
  EXPECT_LT(now_ms() - start, 1000.0);
  // Once the stop is cleared, a short wait runs out and returns true.
  stop.clear();
  EXPECT_FALSE(stop.raised());
  EXPECT_TRUE(waiter.paced_wait(20));
}

TEST(Win32Waiter, PumpingDelayLastsMoreThanItsTimeAndDispatches) {
  Win32StopSignal stop;
  Win32Waiter waiter(stop);
  CountingWindow window;
  window.post();
  window.post_from_another_thread_after(100);
  double start = now_ms();
  // GetTickCount is coarse, so the delay must pass 500 ms on it as well as on the fine clock.
  const DWORD start_tick = GetTickCount();
  EXPECT_TRUE(waiter.pumping_delay(500));
  const DWORD ticks = GetTickCount() - start_tick;
  double took = now_ms() - start;
  EXPECT_GT(took, 500.0);
  EXPECT_GT(ticks, 500u) << "by the coarse tick count too";
  EXPECT_LT(took, 2000.0);
  EXPECT_EQ(window.handled, 2);
}

TEST(Win32Waiter, DispatchingLeavesTheQuitMessageForTheMainLoop) {
  Win32StopSignal stop;
  Win32Waiter waiter(stop);
  CountingWindow window;
  window.post();
  window.post();
  PostQuitMessage(7);
  // Both posted messages are dispatched, but WM_QUIT with its exit code 7 is left as the only
  // message queued.
  waiter.dispatch_pending_messages();
  EXPECT_EQ(window.handled, 2);
  MSG m;
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(m.wParam, 7u);
  EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
}

// Counts the times this thread's message reads return a quit message.
class QuitReads {
 public:
  // A WH_GETMESSAGE hook on this thread's id sees each message that a GetMessage or PeekMessage
  // call hands back. Each new instance resets the count.
  QuitReads() : hook_(SetWindowsHookExW(WH_GETMESSAGE, &QuitReads::proc, nullptr, GetCurrentThreadId())) { count = 0; }
  ~QuitReads() { UnhookWindowsHookEx(hook_); }
  bool installed() const { return hook_ != nullptr; }
  // The count is static because the hook procedure has no object it could reach.
  static inline int count = 0;

 private:
  static LRESULT CALLBACK proc(int code, WPARAM wparam, LPARAM lparam) {
    // Negative codes are passed on untouched, as hook procedures must do.
    if (code >= 0 && reinterpret_cast<const MSG*>(lparam)->message == WM_QUIT) ++count;
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }
  HHOOK hook_;
};

TEST(Win32Waiter, AWaitWithAQuitMessageQueuedSleepsToItsEndAndLeavesItQueued) {
  Win32StopSignal stop;
  for (Win32Waiter::Timer timer : all_timers) {
    Win32Waiter waiter(stop, timer);
    CountingWindow window;
    QuitReads reads;
    ASSERT_TRUE(reads.installed());
    // The quit message is queued ahead of the message posted 50 ms later.
    PostQuitMessage(3);
    window.post_from_another_thread_after(50);
    double start = now_ms();
    EXPECT_TRUE(waiter.paced_wait(200)) << static_cast<int>(timer);
    EXPECT_GE(now_ms() - start, 199.9) << static_cast<int>(timer);
    EXPECT_EQ(window.handled, 1) << "a message posted behind the quit is still handled";
    // A wait woken over and over by the quit message reads it thousands of times.
    EXPECT_LT(QuitReads::count, 10) << static_cast<int>(timer);
    MSG m;
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(m.wParam, 3u);
  }
}

}  // namespace
