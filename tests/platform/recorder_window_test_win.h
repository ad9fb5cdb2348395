#pragma once
#include <gtest/gtest.h>

#include <chrono>

#include "testkit/recorder_window_win.h"
#include "tests/support/message_pump_win.h"

// Tests that send input to one recorder window shared by their suite (Wine takes
// about two seconds to show and end a window): each test starts with it in front,
// focused and empty.
class RecorderWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shared_recorder = new RecorderWindow; }
  static void TearDownTestSuite() {
    delete shared_recorder;
    shared_recorder = nullptr;
  }
  void SetUp() override {
    SetForegroundWindow(recorder.handle());
    SetFocus(recorder.handle());
    pump_for(std::chrono::milliseconds(50));
    recorder.clear();
  }

  static inline RecorderWindow* shared_recorder = nullptr;
  RecorderWindow& recorder = *shared_recorder;
};
