// The positions overlay as a window: where it lies, how it lets input through, and
// Escape putting it away.
#include "app/position_overlay_win.h"

#include <gtest/gtest.h>

#include "tests/support/injected_input_win.h"
#include "tests/support/message_pump_win.h"

namespace {

using namespace std::chrono_literals;

TEST(PositionOverlayWindow, EscapePutsItAway) {
  Win32PositionOverlay overlay(GetModuleHandleW(nullptr));
  overlay.show({{0, {100, 100}}, {3, {300, 200}}});
  ASSERT_TRUE(overlay.shown());
  EXPECT_TRUE(IsWindowVisible(overlay.handle()));
  pump_for(200ms);
  EXPECT_TRUE(overlay.shown()) << "no key, no change";
  keybd_event(VK_ESCAPE, 0, 0, 0);
  EXPECT_TRUE(pump_until([&] { return !overlay.shown(); }, 3s));
  keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
  EXPECT_EQ(FindWindowW(Win32PositionOverlay::window_class, nullptr), nullptr);
}

}  // namespace
