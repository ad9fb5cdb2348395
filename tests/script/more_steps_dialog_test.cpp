/*
 * Tests MoreStepsDialog, which on each press of the sample key reads the pixel under the pointer,
 * an area around it and the title of the window there. It shows these and builds colour-wait,
 * image-search and window-wait steps from that sample. The fixture paints a gradient over a
 * FakeScreen desktop, latches key presses in a KeyPressLatch and advances the dialog's SampleClock
 * timer by explicit ticks. New rows are appended to the script list, or inserted above the
 * selection when the main form's InsertBox is checked.
 */
#include "script/more_steps_dialog.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "app/more_steps_form.h"
#include "json/json_document.h"
#include "script/more_steps_controls.h"
#include "script/screen_step_fields.h"
#include "script/step_editor_controls.h"
#include "tests/engine/fake_screen.h"
#include "tests/support/laid_out_desktop_windows.h"
#include "tests/support/memory_form.h"
#include "tests/support/memory_modeless_window.h"

namespace {

namespace M = MoreStepsControls;

// The screen: a gradient, so that every pixel tells where it was taken.
uint32_t gradient(int32_t x, int32_t y) { return uint32_t(x + 100) << 8 | uint32_t(y + 100); }

class MoreStepsDialogTest : public ::testing::Test {
 protected:
  MoreStepsDialogTest() {
    for (int32_t y = desktop.top; y < desktop.top + desktop.height; ++y)
      for (int32_t x = desktop.left; x < desktop.left + desktop.width; ++x) screen.paint(x, y, gradient(x, y));
  }
  // A press of the sample key with the pointer at a place, then a few ticks.
  void sample_at(ScreenPoint at) {
    presses.press(at);
    // Three ticks would take three samples if the first did not use up the press.
    for (int i = 0; i < 3; ++i) tick();
  }
  void tick() { window.events().tick(M::SampleClock); }

  // The desktop's left is -100, its top -20, its width 300 and its height 200. So x runs from -100
  // to 199 and y from -20 to 179, and negative places can be sampled.
  const VirtualDesktop desktop{-100, -20, 300, 200};
  FakeClock clock;
  FakeScreen screen{clock, desktop, 0};
  KeyPressLatch presses;
  ScriptList list;
  MemoryForm main{main_form()};
  MemoryModelessWindow window{more_steps_form()};
  LaidOutDesktopWindows windows;
  // Declared last, so every object the dialog is given exists before it.
  MoreStepsDialog dialog{list, main, window, screen, presses, windows};
};

// At (40, 30) with the default 32x32 size, the enlarged area starts at (24, 14), 16 pixels before
// the point each way. Its pixel (16, 16) is therefore the sampled point itself.
TEST_F(MoreStepsDialogTest, TheSampleKeyShowsPositionColourAndImageOncePerPress) {
  dialog.open();
  EXPECT_EQ(window.form().timer_period(M::SampleClock), sample_key_period_ms);
  EXPECT_EQ(window.form().selected_text(M::SizeList), "32x32");
  sample_at({40, 30});
  EXPECT_EQ(window.form().text(M::XBox), "40");
  EXPECT_EQ(window.form().text(M::YBox), "30");
  EXPECT_EQ(window.form().text(M::ColourBox), ScreenStepFields::colour_text(gradient(40, 30)));
  EXPECT_EQ(window.form().picture(M::Swatch), (RgbImage{1, 1, {gradient(40, 30)}}));
  const RgbImage image = window.form().picture(M::Enlarged);
  ASSERT_EQ(image.width, 32);
  ASSERT_EQ(image.height, 32);
  EXPECT_EQ(image.at(0, 0), gradient(24, 14));
  EXPECT_EQ(image.at(16, 16), gradient(40, 30));
  // Three ticks after one press took one sample: a pixel and an area.
  EXPECT_EQ(screen.captures().size(), 2u);

  // Of two presses between ticks, the later one, at its own place.
  presses.press({41, 30});
  // The latch keeps only the latest press, so (41, 30) is never sampled.
  presses.press({-60, 170});
  tick();
  EXPECT_EQ(window.form().text(M::XBox), "-60");
  EXPECT_EQ(window.form().text(M::YBox), "170");
  EXPECT_EQ(window.form().text(M::ColourBox), ScreenStepFields::colour_text(gradient(-60, 170)));
}

// Centred on (-98, 178), a 16x16 area would span x from -106 to -91 and y from 170 to 185. It is
// moved to start at (-100, 164), so it ends on the bottom edge at (-85, 179).
TEST_F(MoreStepsDialogTest, AnImageNearAnEdgeIsTakenWhollyInsideTheDesktop) {
  dialog.open();
  window.form().select_index(M::SizeList, 0);
  ASSERT_EQ(window.form().selected_text(M::SizeList), "16x16");
  sample_at({-98, 178});
  const RgbImage image = window.form().picture(M::Enlarged);
  ASSERT_EQ(image.width, 16);
  EXPECT_EQ(image.at(0, 0), gradient(-100, 164));
  EXPECT_EQ(image.at(15, 15), gradient(-85, 179));
}

// Tolerance 300 is clamped to 255 and timeout -3 to 0, both in the code line and in the display
// text. The colour wait's fields run keyword, x, y, colour, tolerance, timeout.
TEST_F(MoreStepsDialogTest, AddAddsRowsOfTheSampleWithTheTypedToleranceAndTimeout) {
  dialog.open();
  window.click(M::AddColourWaitButton);
  window.click(M::AddImageSearchButton);
  EXPECT_EQ(list.row_count(), 0) << "nothing before a sample";

  window.form().select_index(M::SizeList, 0);
  sample_at({-50, 10});
  window.form().set_text(M::ColourToleranceBox, "300");
  window.form().set_text(M::ColourTimeoutBox, "5000");
  window.click(M::AddColourWaitButton);
  ASSERT_EQ(list.row_count(), 1);
  const std::string colour = ScreenStepFields::colour_text(gradient(-50, 10));
  EXPECT_EQ(list.code_line(0), R"(["等待颜色","-50","10",")" + colour + R"(","255","5000",""])");
  EXPECT_EQ(list.row(0).display_text, "等待颜色 -  -50,10 " + colour + " 容差255 超时5000");

  window.form().set_text(M::ImageToleranceBox, "16");
  window.form().set_text(M::ImageTimeoutBox, "-3");
  main.set_checked(StepEditorControls::InsertBox, true);
  list.select(0);
  window.click(M::AddImageSearchButton);
  ASSERT_EQ(list.row_count(), 2);
  JsonDocument row;
  // The row is read back as JSON and its four fields decoded by read_image_search. The decoded
  // image's centre pixel (8, 8) must be the sampled place (-50, 10).
  row.parse(list.code_line(0));
  EXPECT_EQ(row.get_text("[0]"), "查找图片") << "inserted above the selection";
  auto fields = ScreenStepFields::read_image_search(row.get_text("[1]"), row.get_text("[2]"), row.get_text("[3]"),
                                                    row.get_text("[4]"));
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->image, window.form().picture(M::Enlarged));
  EXPECT_EQ(fields->image.at(8, 8), gradient(-50, 10)) << "centred on the sampled place";
  EXPECT_EQ(fields->tolerance, 16);
  EXPECT_EQ(fields->timeout_ms, 0);
  EXPECT_EQ(list.row(0).display_text, "查找图片 -  16x16 容差16 超时0");
}

// Closing drops the sample, and a press made while the dialog is closed is not sampled after
// reopening. So the add button does nothing, and only the first sample's two captures exist.
TEST_F(MoreStepsDialogTest, AReopenedDialogStartsWithoutASampleAndAPressBeforeItOpensTakesNone) {
  dialog.open();
  sample_at({0, 0});
  window.close_box();
  presses.press({5, 5});
  dialog.open();
  tick();
  window.click(M::AddColourWaitButton);
  EXPECT_EQ(list.row_count(), 0);
  EXPECT_EQ(screen.captures().size(), 2u);
}

// Window 5 covers (40, 30), window 6 at (150, 0) has no title, and (-90, 150) lies under neither.
// Only a sample over a titled window replaces the title box's text.
TEST_F(MoreStepsDialogTest, TheSampleKeyTakesTheTitleOfTheWindowUnderThePointerForAWindowWait) {
  windows.open({5, "记事本 - 笔记.txt", {0, 0}}, 100, 100);
  windows.open({6, "", {150, 0}}, 50, 50);  // a window without a title
  dialog.open();
  window.click(M::AddWindowWaitButton);
  EXPECT_EQ(list.row_count(), 0) << "no title, no row";

  sample_at({40, 30});
  EXPECT_EQ(window.form().text(M::TitleBox), "记事本 - 笔记.txt");
  sample_at({160, 10});
  EXPECT_EQ(window.form().text(M::TitleBox), "记事本 - 笔记.txt") << "a window without a title takes nothing";
  sample_at({-90, 150});
  EXPECT_EQ(window.form().text(M::TitleBox), "记事本 - 笔记.txt") << "nor does the desktop where no window is";
  EXPECT_EQ(window.form().text(M::WindowTimeoutBox), "10000");
  window.click(M::AddWindowWaitButton);
  ASSERT_EQ(list.row_count(), 1);
  EXPECT_EQ(list.code_line(0), R"(["等待窗口","记事本 - 笔记.txt","10000",""])");

  // Typed, with a quote, a character outside the code page and a timeout out of range.
  window.form().set_text(M::TitleBox, "");
  // The emoji has no code page 936 bytes and is written as {U+1F600}. The quotes are escaped, and
  // timeout -5 becomes 0.
  window.form().set_wide_text(M::TitleBox, u"say \"hi\" \U0001F600");
  window.form().set_text(M::WindowTimeoutBox, "-5");
  main.set_checked(StepEditorControls::InsertBox, true);
  list.select(0);
  window.click(M::AddWindowWaitButton);
  ASSERT_EQ(list.row_count(), 2);
  EXPECT_EQ(list.code_line(0), R"(["等待窗口","say \"hi\" {U+1F600}","0",""])") << "inserted above the selection";
}

}  // namespace
