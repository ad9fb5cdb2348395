/*
 * Drives ScreenWatch against a fake screen whose picture is a function of a fake clock, so a test
 * can make a colour or an image appear at a set millisecond. It then checks the outcome, the clock
 * at the end, the length of each pause and which rectangles were copied. Colour waits copy one
 * pixel; image searches copy the whole desktop, or first every image-height-th row of it. A fake
 * stop signal shared by the waiter and the watch lets a test end a wait from inside a pause.
 */
#include "engine/screen_watch.h"

#include <gtest/gtest.h>

#include "tests/engine/fake_screen.h"
#include "tests/engine/fake_waits.h"

namespace {

// A desktop whose left monitor lies left of the primary one.
constexpr VirtualDesktop desktop{-200, -50, 600, 400};
// Background of every fresh screen, and the colour the scenes paint before the wanted one appears.
constexpr uint32_t grey = 0x808080;

// Members are built in declaration order, and the waiter, screen and watch are given the clock and
// stop declared above them, so the order must stay.
struct Rig {
  FakeClock clock;
  FakeStopSignal stop;
  FakeWaiter waiter{clock, stop};
  FakeScreen screen{clock, desktop, grey};
  ScreenWatch watch{screen, waiter, stop, clock};
};

// Each case gets a fresh rig, so the clock and the capture log start at zero. The wait must end in
// the first look at or after appears_at, and every look must copy only the watched pixel.
TEST(ScreenWatch, AColourWaitEndsWithinOneLookOfTheColourAppearing) {
  struct Case {
    const char* what;
    uint32_t painted;
    int32_t tolerance;
    int64_t appears_at;
    int32_t x = 10, y = -20;
  };
  const Case cases[] = {
      {"exact colour at once", 0x102030, 0, 0},
      {"exact colour later", 0x102030, 0, 100},
      {"within the tolerance", 0x1A2A3A, 10, 200},
      {"on the desktop's top left pixel", 0x102030, 0, 40, desktop.left, desktop.top},
      {"on its bottom right pixel", 0x102030, 0, 40, 399, 349},
  };
  for (const Case& c : cases) {
    Rig rig;
    const int32_t x = c.x, y = c.y;
    // Called with the fake time on each look; before appears_at the pixel stays grey.
    rig.screen.scene = [&](int64_t now, FakeScreen& s) { s.paint(x, y, now >= c.appears_at ? c.painted : grey); };
    // The timeout is 0 here, yet the wait lasts until the colour appears at 100 or 200 ms, so zero
    // does not end the wait at once. The tolerance case passes because each channel of 0x1A2A3A is
    // exactly 10 from 0x102030.
    EXPECT_EQ(rig.watch.wait_for_colour({x, y, 0x102030, c.tolerance, 0}), WatchOutcome::Seen) << c.what;
    EXPECT_GE(rig.clock.now_ms(), c.appears_at) << c.what;
    EXPECT_LT(rig.clock.now_ms(), c.appears_at + colour_look_period_ms) << c.what;
    for (const VirtualDesktop& r : rig.screen.captures()) EXPECT_EQ(r, (VirtualDesktop{x, y, 1, 1})) << c.what;
  }
}

TEST(ScreenWatch, AColourOneStepOutsideTheToleranceIsNeverSeen) {
  Rig rig;
  // Red differs by 0x1B - 0x10 = 11, one over the tolerance of 10, while green and blue differ by
  // exactly 10, so the 300 ms wait times out.
  rig.screen.paint(10, 10, 0x1B2A3A);
  EXPECT_EQ(rig.watch.wait_for_colour({10, 10, 0x102030, 10, 300}), WatchOutcome::TimedOut);
}

TEST(ScreenWatch, TheTimeoutEndsTheWaitAfterALastLookAtItsEnd) {
  // A look that takes capture_ms can push the clock past the 100 ms timeout by at most its own
  // length; 0 checks the case where looks take no time at all.
  for (int32_t capture_ms : {0, 3, 40}) {
    Rig rig;
    rig.screen.capture_ms = capture_ms;
    EXPECT_EQ(rig.watch.wait_for_colour({0, 0, 0x000000, 0, 100}), WatchOutcome::TimedOut);
    EXPECT_GE(rig.clock.now_ms(), 100) << capture_ms;
    EXPECT_LE(rig.clock.now_ms(), 100 + capture_ms) << capture_ms;
  }
}

TEST(ScreenWatch, LooksNoMoreOftenThanItsPeriod) {
  Rig rig;
  rig.screen.capture_ms = 4;
  EXPECT_EQ(rig.watch.wait_for_colour({0, 0, 0x000000, 0, 300}), WatchOutcome::TimedOut);
  // The bound leaves room for a look at the start and a last look at the timeout.
  EXPECT_LE(rig.screen.captures().size(), size_t(300 / colour_look_period_ms + 2));
  ASSERT_FALSE(rig.waiter.waits().empty());
  // After a 4 ms look the first pause is the period less those 4 ms, so looks start one period
  // apart, not one period plus the capture time.
  EXPECT_EQ(rig.waiter.waits()[0].ms, colour_look_period_ms - 4);
  rig.screen.capture_ms = 40;
  EXPECT_EQ(rig.watch.wait_for_colour({0, 0, 0x000000, 0, 100}), WatchOutcome::TimedOut);
  EXPECT_EQ(rig.waiter.waits().back().ms, least_pause_ms) << "a slow look still leaves a pause";
}

TEST(ScreenWatch, AStopEndsEitherWaitAtOnce) {
  for (bool image : {false, true}) {
    Rig rig;
    int waits = 0;
    // Runs in each pause; raising the stop in the third pause must end the wait with no fourth
    // look, hence exactly three captures.
    rig.waiter.during_wait = [&](int32_t) {
      if (++waits == 3) rig.stop.raise();
    };
    ScreenPoint centre;
    // A one-pixel black image that the grey screen never shows, so only the stop can end the
    // search.
    const ImageSearchFields fields{{1, 1, {0x000000}}, 0, 0};
    const WatchOutcome outcome =
        image ? rig.watch.find_image(fields, centre) : rig.watch.wait_for_colour({0, 0, 0x000000, 0, 0});
    EXPECT_EQ(outcome, WatchOutcome::Stopped) << image;
    EXPECT_EQ(rig.screen.captures().size(), 3u) << image;

    // The stop stays raised, so a second call must return Stopped before taking any look.
    const size_t looks = rig.screen.captures().size();
    EXPECT_EQ(image ? rig.watch.find_image(fields, centre) : rig.watch.wait_for_colour({0, 0, 0, 0, 0}),
              WatchOutcome::Stopped);
    EXPECT_EQ(rig.screen.captures().size(), looks) << "already stopped: no look";
  }
}

TEST(ScreenWatch, AnImageIsFoundOnTheWholeDesktopAndGivesItsCentreOnTheScreen) {
  struct Case {
    int32_t width, height, x, y;
    ScreenPoint centre;
  };
  // The centre is the top left corner plus half the size, rounded down: 4x2 at -200, -50 gives
  // -198, -49, and 3 / 2 = 1 gives 398, 348 for the 3x3 case.
  const Case cases[] = {
      {4, 2, -200, -50, {-198, -49}},
      {3, 3, 397, 347, {398, 348}},
      {5, 4, 10, 20, {12, 22}},
  };
  for (const Case& c : cases) {
    Rig rig;
    RgbImage image{c.width, c.height, {}};
    // Pixel i is 0x010101 times 7i + 1, so the pixels are distinct greys.
    for (int32_t i = 0; i < c.width * c.height; ++i) image.pixels.push_back(0x010101u * uint32_t(i * 7 + 1));
    rig.screen.scene = [&](int64_t now, FakeScreen& s) {
      if (now >= 60) s.draw(image, c.x, c.y);
    };
    ScreenPoint centre;
    EXPECT_EQ(rig.watch.find_image({image, 0, 1000}, centre), WatchOutcome::Seen);
    EXPECT_EQ(centre, c.centre) << c.x << "," << c.y;
    EXPECT_LT(rig.clock.now_ms(), 60 + image_look_period_ms);
    // Every look copies the whole desktop, negative origin included.
    for (const VirtualDesktop& r : rig.screen.captures()) EXPECT_EQ(r, desktop);
  }
}

}  // namespace

namespace {

// One linear congruential step per pixel; shifting right by 8 keeps 24 bits, so each value fits an
// RGB colour, and the fixed seed gives the same image on every run.
RgbImage noise(int32_t width, int32_t height, uint32_t seed) {
  RgbImage image{width, height, {}};
  uint32_t v = seed;
  for (int32_t i = 0; i < width * height; ++i) image.pixels.push_back((v = v * 1664525u + 1013904223u) >> 8);
  return image;
}

// What a look copies, besides the answer: a look at an image tall enough copies
// every image-height-th row and then the places they name, not the whole screen.
TEST(ScreenWatch, AnImageLookCopiesRowsThenOnlyThePlacesTheyName) {
  Rig rig;
  const RgbImage image = noise(12, 10, 1);
  rig.screen.scene = [&](int64_t now, FakeScreen& s) {
    if (now >= 60) s.draw(image, 387, 337);  // the bottom right corner
  };
  ScreenPoint centre;
  EXPECT_EQ(rig.watch.find_image({image, 0, 1000}, centre), WatchOutcome::Seen);
  // 387 + 12 / 2 and 337 + 10 / 2.
  EXPECT_EQ(centre, (ScreenPoint{393, 342}));
  EXPECT_LT(rig.clock.now_ms(), 60 + image_look_period_ms);
  ASSERT_FALSE(rig.screen.row_captures().empty());
  // Each row copy is of the whole desktop with a step of 10, the image's height, so any placement
  // ten rows tall covers at least one copied row.
  for (const FakeScreen::RowCapture& r : rig.screen.row_captures()) EXPECT_EQ(r, (FakeScreen::RowCapture{desktop, 10}));
  // The only rectangle copied is the image's own place, so the looks before 60 ms copied rows
  // alone.
  EXPECT_EQ(rig.screen.captures(), (std::vector<VirtualDesktop>{{387, 337, 12, 10}}));
}

// A screen of one colour and an image nearly of it: the rows name every place, so
// the look copies the whole screen; of two copies, the topmost is still the answer.
TEST(ScreenWatch, AnImageOfFewColoursIsLookedForOnTheWholeScreen) {
  RgbImage image{8, 8, std::vector<uint32_t>(64, grey)};
  // All grey but the last pixel, so every copied row of the grey screen matches and names every
  // place.
  image.pixels[63] = 0x000000;
  for (const bool copies : {false, true}) {
    Rig rig;
    if (copies) {
      rig.screen.draw(image, 300, 100);
      // This copy sits one row lower but further left; the expected centre 304, 104 belongs to the
      // copy at 300, 100, so the higher row wins over the smaller x.
      rig.screen.draw(image, 20, 101);
    }
    ScreenPoint centre;
    EXPECT_EQ(rig.watch.find_image({image, 0, 100}, centre), copies ? WatchOutcome::Seen : WatchOutcome::TimedOut);
    if (copies) {
      EXPECT_EQ(centre, (ScreenPoint{304, 104}));
    }
    EXPECT_FALSE(rig.screen.captures().empty());
    for (const VirtualDesktop& r : rig.screen.captures()) EXPECT_EQ(r, desktop) << copies;
  }
}

}  // namespace
