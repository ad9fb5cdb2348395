#include "platform/dpi_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(DpiScale, AtTheDesignDpiPlacesStayExactlyTheForm) {
  const Place places[] = {{50, 50, 758, 630}, {0, -16, 800, 96}, {339, 113, 401, 459}};
  for (Place p : places) EXPECT_EQ(scale_place(p, 96), p);
}

TEST(DpiScale, LengthsGrowWithTheDpiRoundedToTheNearestPixel) {
  struct Case {
    int32_t length;
    int dpi;
    int32_t scaled;
  };
  const Case cases[] = {
      {758, 144, 1137}, {-16, 144, -24}, {8, 120, 10},  {350, 120, 438},  // 437.5 rounds up
      {-3, 120, -4},                                                     // -3.75
      {1, 144, 2},      {-1, 144, -2},   {0, 192, 0},   {37, 192, 74},
  };
  for (const Case& c : cases) EXPECT_EQ(scale_length(c.length, c.dpi), c.scaled) << c.length << " at " << c.dpi;
}

TEST(DpiScale, EveryFieldOfAPlaceIsScaled) {
  EXPECT_EQ(scale_place({24, 93, 304, 280}, 144), (Place{36, 140, 456, 420}));
}

}  // namespace
