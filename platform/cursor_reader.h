#pragma once
// Where the mouse cursor is, in screen coordinates. Callable from any thread.
#include <cstdint>
#include <optional>

struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

class CursorReader {
 public:
  virtual ~CursorReader() = default;
  // Nothing when the system cannot tell.
  virtual std::optional<ScreenPoint> cursor_position() const = 0;
};
