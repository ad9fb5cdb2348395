// Rows that look at the screen, in the real program: a wait for a colour that a
// window of the test paints later, an image sampled in the "更多步骤" dialog and found
// again wherever the window draws it next, a timeout that stops the run and names
// its row, and a stop in the middle of either wait.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/more_steps_form.h"
#include "app/run_end_notice.h"
#include "script/code_line.h"
#include "script/more_steps_controls.h"
#include "testkit/painted_window_win.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/list_view_rows_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/program_data_win.h"

namespace {

using namespace std::chrono_literals;
namespace M = MainControls;
namespace D = MoreStepsControls;

constexpr uint32_t grey = 0x808080, red = 0xFF0000;
// Right of the program's main window, on Xvfb's 1280 x 1024 screen.
constexpr int target_x = 830, target_y = 120, target_width = 400, target_height = 300;

std::string number(int n) { return std::to_string(n); }

// A picture no part of the screen repeats: stripes of colour over a noise of its own.
std::vector<uint32_t> pattern(int side) {
  std::mt19937 random(5);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) pixels.push_back((random() & 0x3F3F3F) | (x / 8 % 2 ? 0xC00000 : 0x00C000));
  return pixels;
}

class ScreenJourney : public ::testing::Test {
 protected:
  // Starts the program with a scheme of these lines in its data folder, loaded.
  void start_with(const std::vector<std::string>& lines) {
    std::string file;
    for (const std::string& line : lines) file += line + "\r\n";
    int rows = 0;
    for (size_t at = 0; (at = file.find("\r\n", at)) != std::string::npos; at += 2) ++rows;
    data.write(L"屏幕.vorn", file);
    app = std::make_unique<AppDriver>();
    app->to_front();
    click_at(centre_of(app->control("组合框2方案")));
    for (int step = 0; step < 3 && app->text("组合框2方案") != "屏幕.vorn"; ++step) {
      press_keys({VK_DOWN});
      app->wait_until([&] { return app->text("组合框2方案") == "屏幕.vorn"; }, 500ms);
    }
    app->click("按钮使用方案");
    ASSERT_TRUE(app->wait_until([&] { return app->list_row_count() == rows; }));
  }
  POINT on_target(int x, int y) const {
    const POINT o = target.screen_origin();
    return {o.x + x, o.y + y};
  }
  // Two lines: a move there and a left click.
  std::string click_row_at(int x, int y) const {
    const POINT p = on_target(x, y);
    return CodeLine::build("鼠标移动", number(p.x), number(p.y)) + "\r\n" + CodeLine::build("鼠标按键", "左键", "单击");
  }
  std::string colour_row(int x, int y, const std::string& timeout) const {
    const POINT p = on_target(x, y);
    return CodeLine::build("等待颜色", number(p.x), number(p.y), "#FF0000", "0", timeout);
  }
  bool running() const { return app->text(M::StartButton) == "停止执行"; }
  // Pumps this thread's messages (the target's clicks) until `done`.
  bool pump_until_seen(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    return pump_until(done, limit);
  }

  MissingDataFolder data;
  PaintedWindow target{target_x, target_y, target_width, target_height, grey};
  std::unique_ptr<AppDriver> app;
};

TEST_F(ScreenJourney, TheClickComesOnlyAfterTheColourAppears) {
  start_with({colour_row(20, 20, "0"), click_row_at(200, 150)});
  app->click(M::StartButton);
  ASSERT_TRUE(app->wait_until([&] { return running(); }));
  pump_for(800ms);
  EXPECT_TRUE(target.clicks().empty()) << "clicked before the colour";
  const double painted_at = now_ms();
  target.show(red);
  ASSERT_TRUE(pump_until_seen([&] { return !target.clicks().empty(); }));
  EXPECT_GT(target.clicks()[0].ms, painted_at);
  EXPECT_EQ(target.clicks()[0].at.x, 200);
  EXPECT_EQ(target.clicks()[0].at.y, 150);
  ASSERT_TRUE(app->wait_until([&] { return !running(); }));
  EXPECT_TRUE(app->close());
}

TEST_F(ScreenJourney, AnImageSampledInTheDialogIsFoundAndClickedWhereverItIsDrawnNext) {
  start_with({CodeLine::build("等待时间", "10", "毫秒")});
  const std::vector<uint32_t> picture = pattern(48);
  target.show(grey, picture, 48, 40, 30);
  app->click(D::OpenButton);
  HWND dialog = nullptr;
  ASSERT_TRUE(app->wait_until([&] { return (dialog = app->dialog()) != nullptr; }));
  const POINT sampled = on_target(40 + 24, 30 + 24);
  // Under Wine a process reads the pointer from the X server once 100 ms have passed
  // since it was last set, and a warp to where the test sets it is at times refused
  // (on a program's first start in a prefix): move it until any process reads it there.
  ASSERT_TRUE(pump_until_seen([&] {
    move_to(sampled);
    pump_for(150ms);
    POINT now{};
    return GetCursorPos(&now) && now.x == sampled.x && now.y == sampled.y;
  }));
  HWND x_box = AppDriver::dialog_control(dialog, more_steps_form(), D::XBox);
  // One quick tap, shorter than the dialog's period of looking for a press.
  hold_keys({VK_F8}, 10);
  app->wait_until([&] { return app->text_of(x_box) == number(sampled.x); });
  ASSERT_EQ(app->text_of(x_box), number(sampled.x)) << "the dialog shows the pointer's place";
  PostMessageW(AppDriver::dialog_control(dialog, more_steps_form(), D::AddImageSearchButton), BM_CLICK, 0, 0);
  ASSERT_TRUE(app->wait_until([&] { return app->list_row_count() == 2; }));
  EXPECT_EQ(app->list_cell(1, 3).rfind(R"(["查找图片","32x32",")", 0), 0u) << app->list_cell(1, 3);
  app->click("按钮_加入鼠标");
  ASSERT_TRUE(app->wait_until([&] { return app->list_row_count() == 3; }));

  std::mt19937 random(static_cast<uint32_t>(GetTickCount()));
  const int x = static_cast<int>(random() % (target_width - 48)), y = static_cast<int>(random() % (target_height - 48));
  target.show(grey, picture, 48, x, y);
  SetCursorPos(5, 1000);
  app->click(M::StartButton);
  ASSERT_TRUE(pump_until_seen([&] { return !target.clicks().empty(); }));
  EXPECT_EQ(target.clicks()[0].at.x, x + 24) << "drawn at " << x << "," << y;
  EXPECT_EQ(target.clicks()[0].at.y, y + 24) << "drawn at " << x << "," << y;
  EXPECT_TRUE(app->close());
}

TEST_F(ScreenJourney, ATimeoutStopsTheRunNamesAndSelectsItsRowAndBlocksNoLaterRun) {
  start_with({CodeLine::build("等待时间", "10", "毫秒"), colour_row(20, 20, "300"), click_row_at(200, 150)});
  app->click(M::StartButton);
  HWND notice = nullptr;
  ASSERT_TRUE(app->wait_until([&] { return (notice = app->dialog()) != nullptr; }));
  EXPECT_EQ(app->text_of(AppDriver::dialog_control(notice, run_end_notice_form(), RunEndNoticeControls::Text)),
            "第 2 行等待超时，已停止执行。");
  EXPECT_EQ(list_selected_row(app->control(M::ScriptList)), 1);
  EXPECT_FALSE(running());
  pump_for(300ms);
  EXPECT_TRUE(target.clicks().empty());

  target.show(red);
  app->click(M::StartButton);
  ASSERT_TRUE(pump_until_seen([&] { return !target.clicks().empty(); })) << "a later run with the notice open";
  EXPECT_TRUE(app->close());
}

TEST_F(ScreenJourney, AStopDuringEitherWaitStopsAtOnce) {
  const std::string image_row = CodeLine::build("查找图片", "1x1", "AQID", "0", "0");
  for (const std::string& wait_row : {colour_row(20, 20, "0"), image_row}) {
    start_with({wait_row, click_row_at(200, 150)});
    app->click(M::StartButton);
    ASSERT_TRUE(app->wait_until([&] { return running(); }));
    pump_for(300ms);
    app->click(M::StartButton);
    EXPECT_TRUE(app->wait_until([&] { return !running(); })) << wait_row;
    pump_for(200ms);
    EXPECT_TRUE(target.clicks().empty()) << wait_row;
    EXPECT_TRUE(app->close());
    app.reset();
  }
}

}  // namespace
