// A script made with "相对窗口", in the real program: a window of the test's own is
// captured with Pause and clicked at a point of it; the window moves and another one
// is put in front; the run brings the first to the front and clicks the same point
// of it. The box is still checked after a restart.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/main_form.h"
#include "script/code_line.h"
#include "script/step_editor_controls.h"
#include "testkit/painted_window_win.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/program_data_win.h"

namespace {

using namespace std::chrono_literals;
namespace M = MainControls;
constexpr std::string_view relative_box = StepEditorControls::RelativeBox;

// An ordinary window, behind whatever comes to the front later, with a title to be found by.
void make_plain(const PaintedWindow& window, const wchar_t* title) {
  SetWindowTextW(window.handle(), title);
  SetWindowPos(window.handle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TEST(FollowWindowJourney, APauseCaptureClicksTheSamePointOfItsWindowAfterItMovedBehindAnother) {
  MissingDataFolder data;
  // Right of the program's main window, on Xvfb's 1280 x 1024 screen.
  PaintedWindow target{830, 120, 400, 300, 0x808080};
  make_plain(target, L"跟随的目标窗口");
  auto app = std::make_unique<AppDriver>();
  app->click(relative_box);
  ASSERT_TRUE(app->wait_until([&] { return app->checked(relative_box); }));

  const POINT origin = target.screen_origin();
  move_to({origin.x + 200, origin.y + 150});
  pump_for(100ms);
  hold_keys({VK_PAUSE}, 250);
  ASSERT_TRUE(pump_until([&] { return app->list_row_count() == 3; }));
  EXPECT_EQ(app->list_cell(0, 3), CodeLine::build("等待窗口", "跟随的目标窗口", "10000"));
  EXPECT_EQ(app->list_cell(1, 3), CodeLine::build("窗口内移动", "200", "150"));
  EXPECT_EQ(app->list_cell(2, 3), CodeLine::build("鼠标按键", "左键", "单击"));

  SetWindowPos(target.handle(), nullptr, 560, 520, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  PaintedWindow cover{500, 450, 600, 450, 0xFF0000};
  make_plain(cover, L"挡在前面的窗口");
  SetForegroundWindow(cover.handle());
  pump_for(300ms);
  SetCursorPos(5, 1000);
  app->click(M::StartButton);
  ASSERT_TRUE(pump_until([&] { return !target.clicks().empty() || !cover.clicks().empty(); }, 15s))
      << "the run says: " << app->text(M::RunStatus);
  ASSERT_EQ(target.clicks().size(), 1u) << "the window in front took the click";
  EXPECT_EQ(target.clicks()[0].at.x, 200);
  EXPECT_EQ(target.clicks()[0].at.y, 150);
  EXPECT_TRUE(cover.clicks().empty());
  EXPECT_TRUE(app->close());

  app = std::make_unique<AppDriver>();
  EXPECT_TRUE(app->checked(relative_box)) << "kept over a restart";
  EXPECT_TRUE(app->close());
}

}  // namespace
