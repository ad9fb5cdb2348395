/*
 * Win32GuiThread takes tasks posted from any thread and runs them on the thread that created it,
 * and only while that thread pumps messages. The tests check four things: each poster's tasks keep
 * their own order, nothing runs before a pump, a task that pumps does not run the next task inside
 * itself, and tasks still pending when the object is destroyed never run.
 */
#include "platform/win32/win32_gui_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/support/message_pump_win.h"

namespace {

using namespace std::chrono_literals;

TEST(Win32GuiThread, TasksFromOtherThreadsRunOnTheGuiThreadInTheirOrder) {
  Win32GuiThread gui;
  const DWORD gui_thread = GetCurrentThreadId();
  std::vector<int> ran;  // touched only on the GUI thread
  std::atomic<int> wrong_thread{0};
  // Bases 0 and 10000 tell the two posters' tasks apart, and each poster counts up by one from its
  // base.
  constexpr int per_thread = 500;
  auto poster = [&](int base) {
    for (int i = 0; i < per_thread; ++i)
      gui.post([&, n = base + i] {
        if (GetCurrentThreadId() != gui_thread) ++wrong_thread;
        ran.push_back(n);
      });
  };
  std::thread a(poster, 0), b(poster, 10000);
  a.join();
  b.join();
  ASSERT_TRUE(pump_until([&] { return ran.size() == 2 * per_thread; }));
  EXPECT_EQ(wrong_thread, 0);
  // Each poster's tasks keep their order among the other's.
  int last_a = -1, last_b = 9999;
  for (int n : ran) {
    int& last = n < 10000 ? last_a : last_b;
    EXPECT_EQ(n, last + 1);
    last = n;
  }
}

TEST(Win32GuiThread, NothingRunsUntilTheGuiThreadPumps) {
  Win32GuiThread gui;
  int ran = 0;
  // The thread is joined first, so post has returned before the check.
  std::thread([&] { gui.post([&] { ++ran; }); }).join();
  EXPECT_EQ(ran, 0);
  ASSERT_TRUE(pump_until([&] { return ran == 1; }));
}

TEST(Win32GuiThread, ATaskThatPumpsDoesNotRunTheNextInsideIt) {
  Win32GuiThread gui;
  std::vector<std::string> log;
  gui.post([&] {
    log.push_back("first begins");
    // Posted while the queue is empty, so its wake-up arrives inside this task.
    gui.post([&] { log.push_back("second"); });
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    log.push_back("first ends");
  });
  ASSERT_TRUE(pump_until([&] { return log.size() == 3; }));
  EXPECT_EQ(log, (std::vector<std::string>{"first begins", "first ends", "second"}));
}

TEST(Win32GuiThread, TasksLeftAtTheEndAreDroppedUnrun) {
  int ran = 0;
  {
    Win32GuiThread gui;
    gui.post([&] { ++ran; });
  }
  Win32GuiThread other;  // a later one does not pick them up
  pump_for(100ms);
  EXPECT_EQ(ran, 0);
}

}  // namespace
