#pragma once
// The elements of the rows that follow a window, as stored in code lines: a title to
// wait for with a timeout, and a position in the client area of the window in front.
// Reading is strict: one malformed element and the row reads as nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct WindowWaitFields {
  std::string title;  // a part of the title; the empty text matches no window
  int32_t timeout_ms = 0;  // 0: until the run is stopped
  bool operator==(const WindowWaitFields&) const = default;
};

struct WindowMoveFields {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const WindowMoveFields&) const = default;
};

namespace WindowStepFields {

std::optional<WindowWaitFields> read_window_wait(std::string_view title, std::string_view timeout);
std::optional<WindowMoveFields> read_window_move(std::string_view x, std::string_view y);

}  // namespace WindowStepFields
