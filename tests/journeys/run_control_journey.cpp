// Running a script composed in the program: the start button in both modes, and a
// stop from the button or by closing the window that ends a long wait at once and
// leaves no key held.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/script_composer_win.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool held(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

class RunControlJourney : public ::testing::Test {
 protected:
  void SetUp() override { app.to_front(); }
  void TearDown() override {
    // Nothing this test made the program hold may stay down for the next one.
    for (WORD key : {VK_F8, VK_F9}) keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
  }

  bool answers() const {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(app.main_window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 500, &result) != 0;
  }

  AppDriver app;
  ScriptComposer compose{app};
};

// Wine sets the key state back to the X keyboard's when it handles the click on the
// start button, so a key that a script holds right at the click would read as up; the
// scripts below begin with a short wait.
TEST_F(RunControlJourney, AClickOnTheButtonDuringALongWaitStopsTheRunAtOnce) {
  compose.add_wait("300", 1);
  compose.add_hold(VK_F8, "F8", 2);
  compose.add_wait("60000", 3);
  compose.add_hold(VK_F9, "F9", 4);
  ASSERT_EQ(app.list_cell(2, 3), R"(["等待时间","060000","毫秒",""])");

  compose.click(MainControls::StartButton);
  ASSERT_TRUE(app.wait_until([&] { return held(VK_F8); })) << "the first row ran";
  EXPECT_EQ(app.text(MainControls::StartButton), "停止执行");

  // The pass waits its minute, and the window answers meanwhile.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(answers());
    Sleep(100);
  }
  compose.click("按钮_删除延迟");  // a handler that runs inside the wait
  EXPECT_TRUE(app.wait_until([&] { return app.text("编辑框2") == "0"; }));
  EXPECT_EQ(app.text(MainControls::StartButton), "停止执行");

  const auto stopped_at = Clock::now();
  compose.click(MainControls::StartButton);
  EXPECT_TRUE(app.wait_until([&] { return app.text(MainControls::StartButton) == "开始执行"; }, 5s));
  EXPECT_LT(Clock::now() - stopped_at, 10s) << "not the minute of the wait";
  EXPECT_TRUE(app.wait_until([&] { return !held(VK_F8); })) << "the stop released the held key";
  Sleep(300);
  EXPECT_FALSE(held(VK_F9)) << "the row after the wait did not run";
  EXPECT_TRUE(answers());
  EXPECT_TRUE(app.close());
}

TEST_F(RunControlJourney, ClosingTheWindowDuringALongWaitEndsTheProgramAtOnceWithNothingHeld) {
  compose.add_wait("300", 1);
  compose.add_hold(VK_F8, "F8", 2);
  compose.add_wait("600000", 3);
  compose.add_hold(VK_F9, "F9", 4);
  compose.click(MainControls::StartButton);
  ASSERT_TRUE(app.wait_until([&] { return held(VK_F8); })) << "the first row ran";

  EXPECT_TRUE(app.close(20s)) << "not the ten minutes of the wait";
  EXPECT_EQ(app.exit_code(), 0u);
  EXPECT_FALSE(held(VK_F8)) << "the stop released the held key";
  EXPECT_FALSE(held(VK_F9)) << "the row after the wait did not run";
}

TEST_F(RunControlJourney, IntervalModeRunsOnTheClockUntilStopped) {
  compose.add_hold(VK_F8, "F8", 1);
  compose.click(MainControls::IntervalRadio);
  ASSERT_TRUE(app.wait_until([&] { return app.checked(MainControls::IntervalRadio); }));
  ASSERT_EQ(app.text(MainControls::IntervalBox), "2000");

  const auto started_at = Clock::now();
  compose.click(MainControls::StartButton);
  EXPECT_TRUE(app.wait_until([&] { return app.text(MainControls::StartButton) == "停止执行"; }));
  Sleep(500);
  EXPECT_FALSE(held(VK_F8)) << "the first pass comes one period after the start";
  ASSERT_TRUE(app.wait_until([&] { return held(VK_F8); }, 5s));
  EXPECT_GE(Clock::now() - started_at, 1900ms);
  EXPECT_TRUE(answers());

  compose.click(MainControls::StartButton);
  EXPECT_TRUE(app.wait_until([&] { return app.text(MainControls::StartButton) == "开始执行"; }));
  EXPECT_TRUE(app.wait_until([&] { return !held(VK_F8); })) << "the stop released the held key";
  Sleep(2500);
  EXPECT_FALSE(held(VK_F8)) << "no pass after the stop";
  EXPECT_TRUE(app.close());
}

TEST_F(RunControlJourney, CountModeRunsOnceAndEndsByItself) {
  compose.add_wait("300", 1);
  compose.add_hold(VK_F8, "F8", 2);
  compose.click(MainControls::StartButton);
  EXPECT_TRUE(app.wait_until([&] { return held(VK_F8); }));
  EXPECT_TRUE(app.wait_until([&] { return app.text(MainControls::StartButton) == "开始执行"; }));
  Sleep(200);
  EXPECT_TRUE(held(VK_F8)) << "a run that ends by itself leaves the key held";
  EXPECT_TRUE(app.close());
}

}  // namespace
