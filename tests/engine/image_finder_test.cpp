/*
 * Tests image search on noise screens whose rows are padded past their width and whose pixels have
 * the top byte set. Each search runs two ways: once over the whole screen with find, and once by
 * naming candidate places from every step-th row with places_from_rows and then checking each with
 * matches. The two ways must give the same answer. Cases cover edges, the choice between copies
 * (top-most, then left-most), per-byte tolerance, repetitive and plain screens, size limits, a
 * cut-off search and a brute-force comparison.
 */
#include "engine/image_finder.h"

#include <gtest/gtest.h>

#include <random>

#include "script/screen_step_fields.h"

namespace {

// A screen of noise whose rows are longer than its width (as a bitmap's may be), its
// pixels' top byte set as a capture may leave it.
struct TestScreen {
  int32_t width, height, stride;
  std::vector<uint32_t> pixels;

  // The stride is width + 3, so each row has three padding pixels. They hold noise too, and a
  // search that read them would go wrong.
  TestScreen(int32_t w, int32_t h, uint32_t seed) : width(w), height(h), stride(w + 3), pixels(size_t(h) * (w + 3)) {
    std::mt19937 random(seed);
    for (uint32_t& p : pixels) p = random() | 0xFF000000u;
  }
  PixelView view() const { return {pixels.data(), width, height, stride}; }
  // Draws what of the image falls on the screen.
  void draw(const RgbImage& image, int32_t x, int32_t y) {
    // Pixels falling off the screen are skipped, so an image partly off an edge leaves only a
    // fragment.
    for (int32_t j = 0; j < image.height; ++j)
      for (int32_t i = 0; i < image.width; ++i)
        if (x + i >= 0 && x + i < width && y + j >= 0 && y + j < height)
          pixels[size_t(y + j) * stride + x + i] = image.at(i, j) | 0xFF000000u;
  }
};

RgbImage noise_image(int32_t w, int32_t h, uint32_t seed) {
  std::mt19937 random(seed);
  RgbImage image{w, h, {}};
  for (int32_t i = 0; i < w * h; ++i) image.pixels.push_back(random() & rgb_mask);
  return image;
}

// The search as a look at a few rows of the screen makes it: the places named from
// every `step`-th row, each compared whole, the first that matches.
std::optional<ImageMatch> find_by_rows(const TestScreen& screen, const RgbImage& image, int32_t tolerance,
                                       int32_t step) {
  const ImageFinder finder(image, tolerance);
  const PixelView all = screen.view();
  // For height 60 and step 5 the view has 12 rows, 5 screen rows apart. The finder is also given
  // the step and the full height.
  const PixelView rows{all.pixels, all.width, (all.height + step - 1) / step, all.stride * step};
  std::vector<ImageMatch> places;
  // With no limit on places, the call must report that it listed every candidate.
  EXPECT_TRUE(finder.places_from_rows(rows, step, all.height, SIZE_MAX, places));
  for (ImageMatch p : places)
    if (finder.matches({all.row(p.y) + p.x, image.width, image.height, all.stride})) return p;
  return std::nullopt;
}

// Every search here is made both ways, the whole screen and from rows at the widest
// and a narrower step; they must agree.
std::optional<ImageMatch> find(const TestScreen& screen, const RgbImage& image, int32_t tolerance) {
  const std::optional<ImageMatch> whole = ImageFinder(image, tolerance).find(screen.view());
  // For a 5-high image the steps are 5 and 3; for a 1-high image both are 1. A step taller than
  // the screen is skipped.
  for (int32_t step : {image.height, (image.height + 1) / 2}) {
    if (step <= screen.height) {
      EXPECT_EQ(find_by_rows(screen, image, tolerance, step), whole) << "rows every " << step;
    }
  }
  return whole;
}

TEST(ImageFinder, FindsTheImageAtEveryCornerAndNowhereWhenPartlyOffAnEdge) {
  const RgbImage image = noise_image(7, 5, 1);
  struct Case {
    const char* where;
    int32_t x, y;
    bool found;
  };
  // On a 100 × 60 screen a 7 × 5 image fits at x 0 to 93 and y 0 to 55, so 94 and 56 are one pixel
  // past the edge.
  const Case cases[] = {
      {"top left", 0, 0, true},          {"top right", 93, 0, true},       {"bottom left", 0, 55, true},
      {"bottom right", 93, 55, true},    {"off the left", -1, 20, false},  {"off the top", 30, -1, false},
      {"off the right", 94, 20, false},  {"off the bottom", 30, 56, false}, {"off a corner", 96, 58, false},
  };
  for (const Case& c : cases) {
    TestScreen screen(100, 60, 2);
    screen.draw(image, c.x, c.y);
    for (int32_t tolerance : {0, 16}) {
      EXPECT_EQ(find(screen, image, tolerance), c.found ? std::optional(ImageMatch{c.x, c.y}) : std::nullopt)
          << c.where << " at tolerance " << tolerance;
    }
  }
}

TEST(ImageFinder, OfTwoCopiesTakesTheTopmostThenTheLeftmost) {
  const RgbImage image = noise_image(6, 6, 3);
  struct Case {
    const char* what;
    ImageMatch first, second, expected;
  };
  // The first case shows height decides before x. The third shows that y 20 wins over y 21 even
  // when it is further right.
  const Case cases[] = {
      {"higher one right of the other", {80, 10}, {5, 40}, {80, 10}},
      {"same row", {70, 20}, {12, 20}, {12, 20}},
      {"overlapping rows", {50, 21}, {60, 20}, {60, 20}},
  };
  for (const Case& c : cases) {
    TestScreen screen(100, 60, 4);
    screen.draw(image, c.first.x, c.first.y);
    screen.draw(image, c.second.x, c.second.y);
    EXPECT_EQ(find(screen, image, 0), c.expected) << c.what;
  }
}

TEST(ImageFinder, APixelJustOutsideTheToleranceMissesTheMatch) {
  const RgbImage image = noise_image(9, 9, 5);
  for (int shift : {0, 8, 16}) {
    for (int32_t tolerance : {0, 16, 100}) {
      TestScreen screen(64, 48, 6);
      RgbImage drawn = image;
      // Index 40 of a 9 × 9 image is the centre pixel (4, 4).
      uint32_t& p = drawn.pixels[40];
      const uint32_t channel = (p >> shift) & 0xFF;
      // Moved away from the image's value by the tolerance, then by one more.
      const int32_t step = channel >= 128 ? -tolerance : tolerance;
      p = (p & ~(0xFFu << shift)) | uint32_t(int32_t(channel) + step) << shift;
      screen.draw(drawn, 20, 30);
      EXPECT_EQ(find(screen, image, tolerance), (ImageMatch{20, 30})) << "at the tolerance, shift " << shift;
      p = (p & ~(0xFFu << shift)) | uint32_t(int32_t(channel) + step + (step < 0 ? -1 : 1)) << shift;
      screen.draw(drawn, 20, 30);
      EXPECT_EQ(find(screen, image, tolerance), std::nullopt) << "one past " << tolerance << ", shift " << shift;
    }
  }
}

// A screen tiled with copies of the image, each wrong in another single pixel.
TEST(ImageFinder, AScreenOfNearCopiesHoldsOnlyTheTrueCopy) {
  const RgbImage image = noise_image(8, 8, 7);
  TestScreen screen(160, 96, 8);
  // Tile k has pixel k mod 64 changed by 0x80 in its third byte, a change of 128 that is far past
  // tolerance 16. That makes 20 × 12 = 240 near copies.
  int32_t wrong = 0;
  for (int32_t y = 0; y + 8 <= 96; y += 8) {
    for (int32_t x = 0; x + 8 <= 160; x += 8) {
      RgbImage copy = image;
      copy.pixels[wrong++ % 64] ^= 0x800000;
      screen.draw(copy, x, y);
    }
  }
  EXPECT_EQ(find(screen, image, 16), std::nullopt);
  // (104, 56) lies on the tile grid, so the true copy replaces one whole tile.
  screen.draw(image, 104, 56);
  EXPECT_EQ(find(screen, image, 16), (ImageMatch{104, 56}));
  EXPECT_EQ(find(screen, image, 0), (ImageMatch{104, 56}));
}

TEST(ImageFinder, ImagesOfOneOrTwoColoursOnPlainScreens) {
  TestScreen screen(50, 40, 9);
  for (uint32_t& p : screen.pixels) p = 0xFF808080;
  const RgbImage grey{4, 4, std::vector<uint32_t>(16, 0x808080)};
  EXPECT_EQ(find(screen, grey, 0), (ImageMatch{0, 0}));
  RgbImage dotted = grey;
  dotted.pixels[5] = 0x000000;
  EXPECT_EQ(find(screen, dotted, 0), std::nullopt);
  screen.draw(dotted, 30, 25);
  EXPECT_EQ(find(screen, dotted, 0), (ImageMatch{30, 25}));
  // 0x80 is 128 from black, so tolerance 127 accepts only the drawn copy. Tolerance 128 matches
  // the plain grey already at (0, 0).
  EXPECT_EQ(find(screen, dotted, 127), (ImageMatch{30, 25})) << "black 128 from grey";
  EXPECT_EQ(find(screen, dotted, 128), (ImageMatch{0, 0})) << "black within 128 of grey";
}

TEST(ImageFinder, FromRowsNamesTheImagesPlaceOnABusyScreenAndNoMoreThanTheLimitOnAPlainOne) {
  const RgbImage image = noise_image(10, 12, 15);
  TestScreen busy(200, 100, 16);
  busy.draw(image, 150, 70);
  std::vector<ImageMatch> places;
  // Rows every 12 over 100 screen rows gives (100 + 11) / 12 = 9 rows.
  const PixelView rows{busy.pixels.data(), busy.width, (busy.height + 11) / 12, busy.stride * 12};
  EXPECT_TRUE(ImageFinder(image, 16).places_from_rows(rows, 12, busy.height, 4, places));
  EXPECT_EQ(places, (std::vector<ImageMatch>{{150, 70}}));

  TestScreen plain(40, 30, 17);
  for (uint32_t& p : plain.pixels) p = 0xFF808080;
  const RgbImage grey{5, 6, std::vector<uint32_t>(30, 0x808080)};
  const PixelView plain_rows{plain.pixels.data(), plain.width, 5, plain.stride * 6};
  // Every place, 36 x 25 of them, crosses one of the rows.
  EXPECT_FALSE(ImageFinder(grey, 0).places_from_rows(plain_rows, 6, plain.height, 899, places));
  EXPECT_EQ(places.size(), 899u);
  EXPECT_TRUE(ImageFinder(grey, 0).places_from_rows(plain_rows, 6, plain.height, 900, places));
  EXPECT_EQ(places.size(), 900u);
  // Places are listed in row order, from (0, 0) to the last, (35, 24).
  EXPECT_EQ(places.front(), (ImageMatch{0, 0}));
  EXPECT_EQ(places.back(), (ImageMatch{35, 24}));
}

TEST(ImageFinder, AnImageAsLargeAsTheScreenOrLarger) {
  TestScreen screen(20, 10, 10);
  const RgbImage whole = noise_image(20, 10, 11);
  screen.draw(whole, 0, 0);
  EXPECT_EQ(find(screen, whole, 0), (ImageMatch{0, 0}));
  // Tolerance 255 lets any colours match, so these misses come only from an image 21 wide or 11
  // tall being too big for the screen.
  EXPECT_EQ(find(screen, noise_image(21, 10, 11), 255), std::nullopt);
  EXPECT_EQ(find(screen, noise_image(1, 11, 11), 255), std::nullopt);
  EXPECT_EQ(find(screen, noise_image(1, 1, 11), 255), (ImageMatch{0, 0}));
}

TEST(ImageFinder, GivesUpWhenToldToStop) {
  TestScreen screen(40, 40, 12);
  const RgbImage image = noise_image(3, 3, 13);
  screen.draw(image, 10, 30);
  int rows = 0;
  // The callback is called before each row and stops the search on its fifth call, long before row
  // 30 where the image lies.
  EXPECT_EQ(ImageFinder(image, 0).find(screen.view(), [&] { return ++rows < 5; }), std::nullopt);
  EXPECT_EQ(rows, 5);
}

// On screens and images of few colours, where the anchors match almost everywhere,
// the answer is that of comparing at every place.
TEST(ImageFinder, AgreesWithComparingAtEveryPlace) {
  std::mt19937 random(14);
  for (int round = 0; round < 300; ++round) {
    // Colours are 0, 48 or 96 in each byte. Tolerance 40 keeps them apart, 80 merges neighbours,
    // and 0 needs exact equality.
    const int32_t w = 1 + int32_t(random() % 4), h = 1 + int32_t(random() % 4);
    const int32_t tolerance = int32_t(random() % 3) * 40;
    TestScreen screen(12, 9, random());
    for (uint32_t& p : screen.pixels) p = (random() % 3) * 0x303030;
    RgbImage image{w, h, {}};
    for (int32_t i = 0; i < w * h; ++i) image.pixels.push_back((random() % 3) * 0x303030);
    std::optional<ImageMatch> expected;
    // The loop order and the early stop pick the top-most, then left-most full match, the same
    // rule find follows.
    for (int32_t y = 0; y + h <= screen.height && !expected; ++y) {
      for (int32_t x = 0; x + w <= screen.width && !expected; ++x) {
        bool all = true;
        for (int32_t j = 0; j < h; ++j)
          for (int32_t i = 0; i < w; ++i)
            all = all && ScreenStepFields::colours_match(screen.view().rgb(x + i, y + j), image.at(i, j), tolerance);
        if (all) expected = ImageMatch{x, y};
      }
    }
    ASSERT_EQ(find(screen, image, tolerance), expected) << "round " << round;
  }
}

}  // namespace
