#include "app/main_window_handlers.h"

#include <gtest/gtest.h>

#include "app/code_edit_form.h"
#include "app/main_form.h"
#include "tests/support/memory_form.h"
#include "tests/support/fixed_cursor.h"
#include "tests/support/memory_form_events.h"
#include "tests/support/memory_modeless_window.h"
#include "tests/support/queued_gui_thread.h"

namespace {

TEST(MainWindowHandlers, InstallTheRunModeButtons) {
  ProcessState process;
  ScriptList script;
  MemoryForm form(main_form());
  MemoryFormEvents events;
  QueuedGuiThread gui;
  FixedCursor cursor;
  MemoryModelessWindow code_edit_window(code_edit_form());
  MainWindowHandlers handlers({process, script, form, events, gui, cursor, code_edit_window, {}});
  events.click(MainControls::IntervalRadio);
  EXPECT_FALSE(form.enabled(MainControls::CountBox));
  EXPECT_TRUE(form.enabled(MainControls::IntervalBox));
  events.click(MainControls::CountRadio);
  EXPECT_TRUE(form.enabled(MainControls::CountBox));
  EXPECT_FALSE(form.enabled(MainControls::IntervalBox));
}

}  // namespace
