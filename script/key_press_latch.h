#pragma once
// The latest press of a key, with the pointer's place at that moment, kept from the
// thread that sees the press until its one reader takes it: a press shorter than the
// reader's period is not lost, and the place is where the pointer was at the press.
#include <mutex>
#include <optional>
#include <utility>

#include "platform/cursor_reader.h"

class KeyPressLatch {
 public:
  // Any thread.
  void press(ScreenPoint at) {
    std::lock_guard lock(mutex_);
    latest_ = at;
  }
  // The place of the latest press since the previous take, if there was one.
  std::optional<ScreenPoint> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(latest_, std::nullopt);
  }

 private:
  std::mutex mutex_;
  std::optional<ScreenPoint> latest_;
};
