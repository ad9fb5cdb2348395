#pragma once
// A cursor that stays where the test puts it, or cannot be read.
#include <mutex>

#include "platform/cursor_reader.h"

class FixedCursor : public CursorReader {
 public:
  explicit FixedCursor(std::optional<ScreenPoint> position = ScreenPoint{}) : position_(position) {}
  std::optional<ScreenPoint> cursor_position() const override {
    std::lock_guard lock(mutex_);
    return position_;
  }
  void move_to(std::optional<ScreenPoint> position) {
    std::lock_guard lock(mutex_);
    position_ = position;
  }

 private:
  mutable std::mutex mutex_;
  std::optional<ScreenPoint> position_;
};
