/*
 * Turns the text elements of the window rows into typed fields through read_strict_integer,
 * answering nothing when any number is malformed or out of range.
 */
#include "script/window_step_fields.h"

#include <limits>

#include "script/strict_integer.h"

namespace {

constexpr int64_t int32_low = std::numeric_limits<int32_t>::min();
constexpr int64_t int32_high = std::numeric_limits<int32_t>::max();

}  // namespace

namespace WindowStepFields {

std::optional<WindowWaitFields> read_window_wait(std::string_view title, std::string_view timeout) {
  // A negative timeout fails; the title is taken as it stands.
  auto ftimeout = read_strict_integer(timeout, 0, int32_high);
  if (!ftimeout) return std::nullopt;
  return WindowWaitFields{std::string(title), *ftimeout};
}

std::optional<WindowMoveFields> read_window_move(std::string_view x, std::string_view y) {
  // Both coordinates are read before either is checked, and both must succeed.
  auto fx = read_strict_integer(x, int32_low, int32_high);
  auto fy = read_strict_integer(y, int32_low, int32_high);
  if (!fx || !fy) return std::nullopt;
  return WindowMoveFields{*fx, *fy};
}

}  // namespace WindowStepFields
