// Following and steering a run in the running program: the status line and the
// marked row follow a run of waits, a run started at a row skips the rows above in
// its first pass only, the speed box shortens the waits, and the positions overlay
// covers every monitor while clicks go through it.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include "app/main_form.h"
#include "app/position_overlay_win.h"
#include "app/script_list_view_win.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/list_view_rows_win.h"
#include "tests/support/menu_robot_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/program_data_win.h"
#include "tests/support/script_composer_win.h"
#include "testkit/recorder_window_win.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace M = MainControls;

bool held(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }
bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

class WatchRunJourney : public ::testing::Test {
 protected:
  void SetUp() override { app.to_front(); }
  void TearDown() override {
    for (WORD key : {VK_F7, VK_F8}) keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
  }

  std::string status() const { return app.text(M::RunStatus); }

  // The colour of a row's code-line cell right of its text, read off the screen.
  COLORREF row_colour(int row) const {
    POINT p = app.list_row_point(row);
    RECT list;
    GetWindowRect(app.control(M::ScriptList), &list);
    HDC screen = GetDC(nullptr);
    COLORREF colour = GetPixel(screen, list.left + 320, p.y);
    ReleaseDC(nullptr, screen);
    return colour;
  }
  bool marked(int row) const { return row_colour(row) == ScriptListView::running_row_colour; }

  void pick_run_from_row(int row) {
    std::atomic<bool> acted{false};
    const int items = static_cast<int>(main_form().menus.front().items.size());
    MenuRobot robot(
        [&](HWND menu) {
          click_menu_item(menu, items - 1, items, MouseButton::Left);
          acted = true;
        },
        app.process_id());
    click_at(app.list_row_point(row), MouseButton::Right);
    EXPECT_TRUE(app.wait_until([&] { return acted.load(); }));
  }

  HWND overlay() const {
    HWND window = FindWindowW(Win32PositionOverlay::window_class, nullptr);
    DWORD process = 0;
    if (window) GetWindowThreadProcessId(window, &process);
    return process == app.process_id() && IsWindowVisible(window) ? window : nullptr;
  }

  // The speed the runs keep there must not reach the next journey.
  MissingDataFolder data;
  AppDriver app;
  ScriptComposer compose{app};
};

TEST_F(WatchRunJourney, TheStatusAndTheMarkedRowFollowARunOfWaitsAndTheSelectionStays) {
  for (int rows = 1; rows <= 4; ++rows) compose.add_wait("700", rows);
  click_at(app.list_row_point(3));
  ASSERT_TRUE(app.wait_until([&] { return list_selected_row(app.control(M::ScriptList)) == 3; }));
  EXPECT_EQ(status(), "") << "nothing before the first run";

  compose.click(M::StartButton);
  for (int row = 0; row < 4; ++row) {
    const std::string shown = "第 1 / 1 遍　第 " + std::to_string(row + 1) + " / 4 行";
    EXPECT_TRUE(app.wait_until([&] { return starts_with(status(), shown); }, 3s)) << shown << ": " << status();
    EXPECT_TRUE(app.wait_until([&] { return marked(row); }, 1s)) << "row " << row;
    for (int other = 0; other < 4; ++other) {
      if (other == row) continue;
      EXPECT_FALSE(marked(other)) << "row " << other << " while " << row << " runs";
    }
  }
  EXPECT_TRUE(app.wait_until([&] { return starts_with(status(), "执行完毕，用时 0:0"); }, 3s)) << status();
  EXPECT_TRUE(app.wait_until([&] { return !marked(3); }, 1s)) << "no row marked after the run";
  EXPECT_EQ(list_selected_row(app.control(M::ScriptList)), 3) << "the person's selection stays";

  compose.click(M::StartButton);
  ASSERT_TRUE(app.wait_until([&] { return starts_with(status(), "第 1 / 1 遍"); }, 3s));
  compose.click(M::StartButton);
  EXPECT_TRUE(app.wait_until([&] { return starts_with(status(), "已停止，用时 "); }, 3s)) << status();
  EXPECT_TRUE(app.close());
}

// Wine sets the key state back to the X keyboard's when it handles a click in the
// program, so the rows that hold keys come after a wait.
TEST_F(WatchRunJourney, RunFromThisRowSkipsTheRowsAboveInTheFirstPassOnly) {
  compose.add_hold(VK_F7, "F7", 1);
  compose.add_wait("800", 2);
  compose.add_hold(VK_F8, "F8", 3);
  compose.add_wait("800", 4);
  compose.retype(M::CountBox, "2");

  pick_run_from_row(1);
  ASSERT_TRUE(app.wait_until([&] { return held(VK_F8); }, 5s)) << "the first pass ran the rows below";
  // The status follows within its refresh, a moment after the key.
  EXPECT_TRUE(app.wait_until([&] { return starts_with(status(), "第 1 / 2 遍　第 4 / 4 行"); }, 2s)) << status();
  EXPECT_FALSE(held(VK_F7)) << "the first pass skipped the row above";
  EXPECT_TRUE(app.wait_until([&] { return held(VK_F7); }, 5s)) << "the second pass starts at the top";
  EXPECT_TRUE(app.wait_until([&] { return starts_with(status(), "第 2 / 2 遍"); }, 2s)) << status();
  EXPECT_TRUE(app.wait_until([&] { return starts_with(status(), "执行完毕"); }, 5s)) << status();
  EXPECT_TRUE(app.close());
}

TEST_F(WatchRunJourney, AtSpeedTwoAScriptOfWaitsTakesHalfAsLong) {
  for (int rows = 1; rows <= 4; ++rows) compose.add_wait("1000", rows);
  compose.retype(M::SpeedBox, "2");
  const auto started = Clock::now();
  compose.click(M::StartButton);
  ASSERT_TRUE(app.wait_until([&] { return app.text(M::StartButton) == "停止执行"; }));
  ASSERT_TRUE(app.wait_until([&] { return app.text(M::StartButton) == "开始执行"; }, 10s));
  const auto took = Clock::now() - started;
  EXPECT_GE(took, 1900ms) << "the waits still wait";
  EXPECT_LT(took, 3200ms) << "not the four seconds of speed 1";
  EXPECT_TRUE(app.close());
}

TEST_F(WatchRunJourney, TheOverlayCoversTheVirtualDesktopLetsClicksThroughAndGoes) {
  RecorderWindow own(900, 300, 200, 150);  // beside the main window, covering none of its controls
  pump_for(100ms);
  app.to_front();
  compose.click(M::ShowPositionsButton);
  ASSERT_TRUE(app.wait_until([&] { return overlay() != nullptr; }));
  HWND shown = overlay();
  RECT r;
  GetWindowRect(shown, &r);
  EXPECT_EQ(r.left, GetSystemMetrics(SM_XVIRTUALSCREEN));
  EXPECT_EQ(r.top, GetSystemMetrics(SM_YVIRTUALSCREEN));
  EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXVIRTUALSCREEN));
  EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYVIRTUALSCREEN));
  const DWORD ex_style = static_cast<DWORD>(GetWindowLongPtrW(shown, GWL_EXSTYLE));
  EXPECT_EQ(ex_style & Win32PositionOverlay::ex_style, Win32PositionOverlay::ex_style);

  click_at(own.centre());
  EXPECT_TRUE(pump_until([&] { return !own.of({WM_LBUTTONDOWN}).empty(); }, 3s)) << "the click went through";
  EXPECT_EQ(overlay(), shown) << "and left the overlay up";

  compose.click(M::ShowPositionsButton);
  EXPECT_TRUE(app.wait_until([&] { return overlay() == nullptr; })) << "a second press";

  compose.click(M::ShowPositionsButton);
  ASSERT_TRUE(app.wait_until([&] { return overlay() != nullptr; }));
  // Pressed in a window of another program, held long enough for a loaded Wine to
  // show it to the program's key-state polling.
  bring_to_front(own.handle());
  hold_keys({VK_ESCAPE}, 400);
  EXPECT_TRUE(app.wait_until([&] { return overlay() == nullptr; })) << "Escape";

  compose.click(M::ShowPositionsButton);
  ASSERT_TRUE(app.wait_until([&] { return overlay() != nullptr; }));
  compose.click(M::StartButton);
  EXPECT_TRUE(app.wait_until([&] { return overlay() == nullptr; })) << "a run's start";
  EXPECT_TRUE(app.close());
}

}  // namespace
