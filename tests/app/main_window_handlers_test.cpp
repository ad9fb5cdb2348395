#include "app/main_window_handlers.h"

#include <gtest/gtest.h>

#include "app/code_edit_form.h"
#include "app/main_form.h"
#include "tests/engine/fake_waits.h"
#include "tests/engine/recording_sink.h"
#include "tests/support/memory_form.h"
#include "tests/support/fixed_cursor.h"
#include "tests/support/memory_form_events.h"
#include "tests/support/memory_modeless_window.h"
#include "tests/support/queued_gui_thread.h"

namespace {

class MainWindowHandlersTest : public ::testing::Test {
 protected:
  ProcessState process;
  ScriptList script;
  MemoryForm form{main_form()};
  MemoryFormEvents events;
  QueuedGuiThread gui;
  FixedCursor cursor;
  MemoryModelessWindow code_edit_window{code_edit_form()};
  FakeClock clock;
  RecordingSink input{clock};
  FakeStopSignal stop;
  FakeWaiter waiter{clock, stop};
  MainWindowHandlers handlers{{process, script, form, events, gui, cursor, code_edit_window, {}, input, waiter, stop}};
};

TEST_F(MainWindowHandlersTest, InstallTheRunModeButtons) {
  events.click(MainControls::IntervalRadio);
  EXPECT_FALSE(form.enabled(MainControls::CountBox));
  EXPECT_TRUE(form.enabled(MainControls::IntervalBox));
  events.click(MainControls::CountRadio);
  EXPECT_TRUE(form.enabled(MainControls::CountBox));
  EXPECT_FALSE(form.enabled(MainControls::IntervalBox));
}

TEST_F(MainWindowHandlersTest, TheStartButtonAndTheClockRunTheScript) {
  process.virtual_desktop = {0, 0, 1000, 500};
  script.append_code_line(R"(["鼠标移动","500","250",""])");
  events.click(MainControls::StartButton);
  EXPECT_EQ(input.events(), (std::vector<InputRecord>{mouse(0xC001, 32768, 32768)}));
  EXPECT_FALSE(process.run_active);

  events.click(MainControls::IntervalRadio);
  form.set_checked(MainControls::CountRadio, false);
  form.set_checked(MainControls::IntervalRadio, true);
  events.click(MainControls::StartButton);
  EXPECT_TRUE(process.run_active);
  events.tick(MainControls::Clock);
  EXPECT_EQ(input.events().size(), 2u);
  handlers.run_control().toggle();
  EXPECT_FALSE(process.run_active);
}

}  // namespace
