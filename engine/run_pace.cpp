/*
 * Parses the speed and variation boxes into a RunPace and applies it to single waits and to mouse
 * walks. WaitPacer draws a fresh variation for each wait, and a pace of speed 1 with variation 0
 * returns every time unchanged.
 */
#include "engine/run_pace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "script/text_to_int.h"

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

// Digits with at most one decimal point, blanks around; nothing else.
std::optional<double> decimal(std::string_view text) {
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // value gathers the whole part. scale stays 0 until the point, then shrinks to 0.1, 0.01 and so
  // on to weight each later digit, so "2.75" gives 2 + 0.7 + 0.05.
  double value = 0, scale = 0;
  bool digits = false;
  for (char c : text) {
    // A second point finds scale already non-zero and falls through to the rejection below.
    if (c == '.' && scale == 0) {
      scale = 1;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (scale == 0) {
        value = value * 10 + (c - '0');
      } else {
        scale /= 10;
        value += (c - '0') * scale;
      }
    } else {
      return std::nullopt;
    }
  }
  // Blanks alone, or a lone point, have no digit and give no number.
  if (!digits) return std::nullopt;
  return value;
}

int32_t to_ms(double ms) {
  constexpr double most = std::numeric_limits<int32_t>::max();
  return ms >= most ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(std::llround(ms));
}

}  // namespace

RunPace RunPace::from_texts(std::string_view speed, std::string_view variation) {
  RunPace pace;
  if (std::optional<double> s = decimal(speed)) pace.speed = std::clamp(*s, min_speed, max_speed);
  pace.variation_percent = std::clamp(text_to_int(variation), 0, max_variation);
  return pace;
}

int32_t paced_wait_ms(int32_t ms, const RunPace& pace, double draw) {
  // Example: 1000 ms at speed 2 with 20 per cent variation and draw 0.5 gives 1000 / 2 × 1.1 =
  // 550.
  if (ms <= 0 || (pace.speed == 1.0 && pace.variation_percent == 0)) return ms;
  double varied = 1.0 + std::clamp(draw, -1.0, 1.0) * pace.variation_percent / 100.0;
  return to_ms(ms / pace.speed * varied);
}

WalkStep paced_walk_step(int32_t pause_ms, const RunPace& pace) {
  // Speed 2.5 moves llround(2.5) = 3 pixels per unchanged pause. Speed 0.5 keeps 1 pixel and
  // doubles a 1 ms pause to 2.
  if (pace.speed >= 1.0) return {std::max(1, to_ms(pace.speed)), pause_ms};
  return {1, to_ms(pause_ms / pace.speed)};
}

int32_t WaitPacer::wait_ms(int32_t ms) {
  // Without variation no number is drawn, so the default-seeded engine is never used.
  if (pace_.variation_percent == 0) return paced_wait_ms(ms, pace_, 0);
  return paced_wait_ms(ms, pace_, std::uniform_real_distribution<double>(-1.0, 1.0)(random_));
}
