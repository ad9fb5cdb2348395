/*
 * Checks how a run's pace is read from two box texts and applied. from_texts turns a speed and a
 * variation percentage into a RunPace, clamped to 0.1..10 and 0..50. paced_wait_ms divides a wait
 * by the speed and moves it within the variation's share by a draw between -1 and 1; WaitPacer
 * supplies a fresh draw for each wait.
 */
#include "engine/run_pace.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

TEST(RunPace, BoxTextsGiveASpeedAndAVariationWithinBoundsOrTheDefaults) {
  struct Case {
    const char* speed;
    const char* variation;
    RunPace pace;
  };
  // Out-of-range numbers are clamped ("0.05" gives 0.1, "51" gives 50), but a negative or
  // unreadable speed falls back to 1, so "0" and "-2" land differently.
  const std::vector<Case> cases = {
      {"1", "0", {1.0, 0}},
      {"2", "10", {2.0, 10}},
      {" 0.5 ", "50", {0.5, 50}},
      {".25", "", {0.25, 0}},
      {"0.05", "51", {0.1, 50}},
      {"0", "-3", {0.1, 0}},
      {"11", "1000", {10.0, 50}},
      {"99999999999999999999", "", {10.0, 0}},
      {"", "", {1.0, 0}},
      {"fast", "abc", {1.0, 0}},
      {"1.2.3", "", {1.0, 0}},
      {"-2", "", {1.0, 0}},
      {".", "", {1.0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RunPace::from_texts(c.speed, c.variation), c.pace) << '"' << c.speed << "\" \"" << c.variation << '"';
  EXPECT_EQ(RunPace{}, (RunPace{1.0, 0})) << "the defaults";
}

TEST(RunPace, TheDefaultsKeepEveryWaitExactly) {
  // Speed 1 with variation 0 must return every wait untouched, whatever the draw, even at the
  // int32 extremes.
  for (int32_t ms : {0, 1, 3, 200, 1'000'001, std::numeric_limits<int32_t>::max(), -5,
                     std::numeric_limits<int32_t>::min()})
    for (double draw : {-1.0, 0.0, 1.0}) EXPECT_EQ(paced_wait_ms(ms, RunPace{}, draw), ms) << ms;
  WaitPacer pacer{RunPace{}};
  for (int i = 0; i < 100; ++i) EXPECT_EQ(pacer.wait_ms(777), 777);
  EXPECT_EQ(paced_walk_step(1, RunPace{}), (WalkStep{1, 1}));
}

TEST(RunPace, TheSpeedDividesWaitsAndTheVariationMovesThemWithinItsShare) {
  EXPECT_EQ(paced_wait_ms(1000, {2.0, 0}, 0), 500);
  EXPECT_EQ(paced_wait_ms(1000, {0.1, 0}, 0), 10000);
  EXPECT_EQ(paced_wait_ms(1000, {10.0, 0}, 0), 100);
  EXPECT_EQ(paced_wait_ms(3, {2.0, 0}, 0), 2) << "rounded to the nearest";
  EXPECT_EQ(paced_wait_ms(1000, {1.0, 20}, -1), 800);
  EXPECT_EQ(paced_wait_ms(1000, {1.0, 20}, 1), 1200);
  // Worked: 1000 / 2 gives 500, and a draw of 1 at 50 percent adds 250, giving 750.
  EXPECT_EQ(paced_wait_ms(1000, {2.0, 50}, 1), 750);
  EXPECT_EQ(paced_wait_ms(std::numeric_limits<int32_t>::max(), {0.1, 50}, 1), std::numeric_limits<int32_t>::max())
      << "held to the longest wait there is";
  EXPECT_EQ(paced_wait_ms(0, {0.5, 50}, 1), 0) << "no wait stays no wait";
  EXPECT_EQ(paced_wait_ms(-5, {0.5, 50}, 1), -5);

  WaitPacer pacer{{1.0, 10}};
  int32_t least = 2000, most = 0;
  for (int i = 0; i < 2000; ++i) {
    int32_t ms = pacer.wait_ms(1000);
    least = std::min(least, ms);
    most = std::max(most, ms);
  }
  EXPECT_GE(least, 900);
  EXPECT_LE(most, 1100);
  EXPECT_LT(least, 950) << "each wait drawn afresh over the range";
  EXPECT_GT(most, 1050);
}

TEST(RunPace, WalksMoveMorePixelsPerPauseWhenFasterAndPauseLongerWhenSlower) {
  // Above speed 1 a step covers more pixels with a pause of 1; below it the pause becomes 1 over
  // the speed; the variation plays no part in walks.
  EXPECT_EQ(paced_walk_step(1, {2.0, 0}), (WalkStep{2, 1}));
  EXPECT_EQ(paced_walk_step(1, {10.0, 50}), (WalkStep{10, 1}));
  EXPECT_EQ(paced_walk_step(1, {0.5, 0}), (WalkStep{1, 2}));
  EXPECT_EQ(paced_walk_step(1, {0.1, 0}), (WalkStep{1, 10}));
}

}  // namespace
