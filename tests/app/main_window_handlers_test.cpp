#include "app/main_window_handlers.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "tests/support/memory_form.h"
#include "tests/support/memory_form_events.h"

namespace {

TEST(MainWindowHandlers, InstallTheRunModeButtons) {
  ProcessState process;
  ScriptList script;
  MemoryForm form(main_form());
  MemoryFormEvents events;
  MainWindowHandlers handlers({process, script, form, events});
  events.click(MainControls::IntervalRadio);
  EXPECT_FALSE(form.enabled(MainControls::CountBox));
  EXPECT_TRUE(form.enabled(MainControls::IntervalBox));
  events.click(MainControls::CountRadio);
  EXPECT_TRUE(form.enabled(MainControls::CountBox));
  EXPECT_FALSE(form.enabled(MainControls::IntervalBox));
}

}  // namespace
