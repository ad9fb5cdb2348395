// The registry over the real key state, thread timer and threads: injected keys
// fire it while the thread dispatches messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "hotkeys/hotkey_registry.h"
#include "hotkeys/modifier_mask.h"
#include "hotkeys/person_key_state.h"
#include "platform/win32/own_input_marker.h"
#include "platform/win32/win32_detached_threads.h"
#include "platform/win32/win32_input_hook.h"
#include "platform/win32/win32_key_state.h"
#include "platform/win32/win32_periodic_tick.h"
#include "testkit/qpc_clock_win.h"
#include "tests/support/message_pump_win.h"

namespace {

using namespace std::chrono_literals;

void key(WORD code, bool up) { keybd_event(static_cast<BYTE>(code), 0, up ? KEYEVENTF_KEYUP : 0, 0); }

struct Registry {
  Win32KeyState keys;
  Win32PeriodicTick tick;
  Win32DetachedThreads threads;
  HotkeyRegistry registry{keys, tick, threads};
};

TEST(HotkeyRegistryOnWindows, AnInjectedCombinationFiresOnceOnAThreadOfItsOwn) {
  Registry r;
  std::atomic<int> fired{0};
  std::atomic<DWORD> thread{0};
  std::atomic<intptr_t> id{0};
  ASSERT_EQ(r.registry.register_hotkey(
                [&](intptr_t which) {
                  thread = GetCurrentThreadId();
                  id = which;
                  ++fired;
                },
                VK_F9, 2, 0, 20),
            1000001);
  key(VK_CONTROL, false);
  key(VK_F9, false);
  EXPECT_TRUE(pump_until([&] { return fired == 1; }, 2s));
  pump_for(200ms);  // still held: no second firing
  key(VK_F9, true);
  key(VK_CONTROL, true);
  pump_for(100ms);
  r.threads.wait_for_all();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(id, 1000001);
  EXPECT_NE(thread, GetCurrentThreadId());
}

TEST(HotkeyRegistryOnWindows, OverTheKeyboardHookThePersonsKeysFireAndTheProgramsNever) {
  Win32KeyState system;
  PersonKeyState person(system);
  // Renewed often, so that presses fall across renewals.
  Win32InputHook hook({.mouse = false, .note_costs = false, .renew_ms = 30});
  ASSERT_TRUE(person.follow(hook));
  Win32PeriodicTick tick;
  Win32DetachedThreads threads;
  HotkeyRegistry registry(person, tick, threads);
  std::atomic<int> fired{0};
  registry.register_hotkey([&](intptr_t) { ++fired; }, VK_F9, ModifierMask::Ctrl, 0, 20, true);

  auto own = [](WORD code, bool up) {
    keybd_event(static_cast<BYTE>(code), 0, up ? KEYEVENTF_KEYUP : 0, own_input_marker);
  };
  own(VK_CONTROL, false);
  own(VK_F9, false);
  pump_for(300ms);
  EXPECT_EQ(fired, 0) << "the program's own Ctrl + F9, held";
  own(VK_F9, true);
  own(VK_CONTROL, true);
  for (int i = 0; i < 3; ++i) {
    key(VK_CONTROL, false);
    key(VK_F9, false);
    pump_for(100ms);
    key(VK_F9, true);
    key(VK_CONTROL, true);
    pump_for(150ms);
  }
  EXPECT_EQ(fired, 3) << "each of the person's presses";
  hook.stop();
}

TEST(HotkeyRegistryOnWindows, TheTickComesEveryPeriodWhileTheThreadDispatches) {
  Win32PeriodicTick tick;
  std::vector<double> at;
  tick.start(20, [&] { at.push_back(now_ms()); });
  tick.start(1, [&] { at.push_back(-1); });  // a second start changes nothing
  pump_for(500ms);
  ASSERT_GE(at.size(), 15u);
  for (double t : at) EXPECT_GE(t, 0);
  const double mean = (at.back() - at.front()) / static_cast<double>(at.size() - 1);
  EXPECT_GT(mean, 15.0);
  EXPECT_LT(mean, 40.0);
}

TEST(HotkeyRegistryOnWindows, WaitingForTheThreadsHandlesMessagesTheySendMeanwhile) {
  // A window of this thread that a callback thread sends a message to before it
  // ends: a wait that handled nothing would never return.
  HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  Win32DetachedThreads threads;
  std::atomic<bool> sent{false};
  ASSERT_TRUE(threads.start([&] {
    Sleep(100);
    SendMessageW(window, WM_NULL, 0, 0);
    sent = true;
    Sleep(50);
  }));
  const double before = now_ms();
  threads.wait_for_all();
  EXPECT_TRUE(sent);
  EXPECT_GE(now_ms() - before, 140.0) << "it waited for the thread's end";
  DestroyWindow(window);
}

}  // namespace
