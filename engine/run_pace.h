#pragma once
// How fast a run replays: a speed (0.1 to 10 times; the script's waits are divided by
// it and its walks paced by it) and a random variation of waits (0 to 50 per cent
// either way, drawn afresh for each wait). Speed 1 and variation 0 replay exactly as
// the script says.
#include <cstdint>
#include <random>
#include <string_view>

struct RunPace {
  static constexpr double min_speed = 0.1;
  static constexpr double max_speed = 10.0;
  static constexpr int32_t max_variation = 50;

  double speed = 1.0;
  int32_t variation_percent = 0;

  // From the window's boxes: a speed such as "2" or "0.5" and a whole per cent. A
  // number out of bounds is held to the nearer bound; a text that is not a number
  // gives the default.
  static RunPace from_texts(std::string_view speed, std::string_view variation);
  bool operator==(const RunPace&) const = default;
};

// A wait of `ms` at this pace, `draw` being where in the variation's range it falls
// (-1 the shortest, 1 the longest). A time that is no wait stays one.
int32_t paced_wait_ms(int32_t ms, const RunPace& pace, double draw);

// A walk's step: how many pixels it moves and the pause after it.
struct WalkStep {
  int32_t pixels;
  int32_t pause_ms;
  bool operator==(const WalkStep&) const = default;
};
// Slower speeds lengthen the pause after each pixel, faster ones move more pixels per
// pause, so that a walk lasts about its time at speed 1 divided by the speed.
WalkStep paced_walk_step(int32_t pause_ms, const RunPace& pace);

// The waits of one pass, each with a fresh draw.
class WaitPacer {
 public:
  // Seeded afresh only when there is a variation to draw.
  explicit WaitPacer(const RunPace& pace)
      : pace_(pace), random_(pace.variation_percent > 0 ? std::random_device{}() : std::minstd_rand::default_seed) {}
  int32_t wait_ms(int32_t ms);
  WalkStep walk_step(int32_t pause_ms) const { return paced_walk_step(pause_ms, pace_); }

 private:
  RunPace pace_;
  std::minstd_rand random_;
};
