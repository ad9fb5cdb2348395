/*
 * Win32ScreenCapture copies a rectangle of the screen into an image whose pixels are read with
 * rgb(x, y). Each test paints a known image into a window on a teal ground, pumps for 200 ms so
 * that it is drawn, then takes the window's screen origin. The captures are checked three ways:
 * pixel by pixel, by searching the whole virtual desktop with ImageFinder, and against
 * capture_rows, which keeps only every step-th row of the area.
 */
#include "platform/win32/win32_screen_capture.h"

#include <gtest/gtest.h>

#include "engine/image_finder.h"
#include "tests/support/message_pump_win.h"
#include "testkit/painted_window_win.h"

namespace {

constexpr uint32_t teal = 0x008080;

// An image of four quarters in four colours, no two alike.
std::vector<uint32_t> quarters(int side) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) pixels.push_back(y < side / 2 ? (x < side / 2 ? 0xFF0000 : 0x00FF00) : (x < side / 2 ? 0x0000FF : 0xFFFF00));
  return pixels;
}

TEST(Win32ScreenCapture, CopiesWhatAWindowShowsAtItsScreenPlace) {
  PaintedWindow window(120, 90, 80, 60, teal);
  window.show(teal, quarters(8), 8, 30, 20);
  pump_for(std::chrono::milliseconds(200));
  const POINT origin = window.screen_origin();
  Win32ScreenCapture capture;
  // The capture starts one pixel above and to the left of the image drawn at (30, 20). So (0, 0)
  // is ground, (1, 1) to (8, 8) is the image and (9, 9) is ground again; (8, 1) is image column 7,
  // which lies in the second quarter.
  auto part = capture.capture({origin.x + 29, origin.y + 19, 10, 10});
  ASSERT_TRUE(part);
  EXPECT_EQ(part->width, 10);
  EXPECT_EQ(part->height, 10);
  struct Case {
    int x, y;
    uint32_t colour;
  };
  const Case cases[] = {{0, 0, teal}, {1, 1, 0xFF0000}, {8, 1, 0x00FF00}, {1, 8, 0x0000FF}, {8, 8, 0xFFFF00}, {9, 9, teal}};
  for (const Case& c : cases) EXPECT_EQ(part->rgb(c.x, c.y), c.colour) << c.x << "," << c.y;

  // This point lies inside the window but past the image, which ends at (38, 28).
  auto pixel = capture.capture({origin.x + 70, origin.y + 50, 1, 1});
  ASSERT_TRUE(pixel);
  EXPECT_EQ(pixel->rgb(0, 0), teal) << "a smaller capture after a larger one";
}

TEST(Win32ScreenCapture, TheWholeDesktopHoldsAnImageWhereAWindowDrewIt) {
  PaintedWindow window(200, 150, 100, 80, teal);
  const std::vector<uint32_t> pixels = quarters(12);
  window.show(teal, pixels, 12, 41, 17);
  pump_for(std::chrono::milliseconds(200));
  Win32ScreenCapture capture;
  const VirtualDesktop desktop = capture.virtual_desktop();
  ASSERT_GT(desktop.width, 0);
  auto screen = capture.capture(desktop);
  ASSERT_TRUE(screen);
  const RgbImage image{12, 12, pixels};
  // Tolerance 0 asks for an exact match. The match position is relative to the desktop image, so
  // desktop.left and desktop.top are added to get screen coordinates.
  auto match = ImageFinder(image, 0).find(*screen);
  ASSERT_TRUE(match);
  const POINT origin = window.screen_origin();
  EXPECT_EQ(desktop.left + match->x, origin.x + 41);
  EXPECT_EQ(desktop.top + match->y, origin.y + 17);
}

TEST(Win32ScreenCapture, EveryStepthRowIsTheRowAWholeCopyShows) {
  PaintedWindow window(150, 120, 90, 70, teal);
  window.show(teal, quarters(20), 20, 13, 9);
  pump_for(std::chrono::milliseconds(200));
  const POINT origin = window.screen_origin();
  const VirtualDesktop area{origin.x + 5, origin.y + 4, 40, 31};
  Win32ScreenCapture capture;
  auto whole = capture.capture(area);
  ASSERT_TRUE(whole);
  std::vector<std::vector<uint32_t>> expected;
  for (int32_t y = 0; y < area.height; ++y) {
    expected.emplace_back();
    for (int32_t x = 0; x < area.width; ++x) expected.back().push_back(whole->rgb(x, y));
  }
  for (int32_t step : {1, 3, 10, 31, 40}) {
    auto rows = capture.capture_rows(area, step);
    ASSERT_TRUE(rows) << step;
    EXPECT_EQ(rows->width, area.width);
    // The row count rounds up: 31 rows give 31, 11, 4, 1 and 1 rows for steps 1, 3, 10, 31 and 40.
    ASSERT_EQ(rows->height, (area.height + step - 1) / step) << step;
    for (int32_t i = 0; i < rows->height; ++i)
      for (int32_t x = 0; x < area.width; ++x)
        ASSERT_EQ(rows->rgb(x, i), expected[size_t(i * step)][size_t(x)]) << "step " << step << ", row " << i;
  }
  // A step of zero gives no image.
  EXPECT_FALSE(capture.capture_rows(area, 0));
}

TEST(Win32ScreenCapture, NothingForARectangleOfNoPixels) {
  Win32ScreenCapture capture;
  // A zero width or a negative height has no pixels, so nothing is captured.
  EXPECT_FALSE(capture.capture({0, 0, 0, 10}));
  EXPECT_FALSE(capture.capture({0, 0, 10, -1}));
}

}  // namespace
