#pragma once
// A desktop of windows the test lays out: each with its rectangle on the screen, in
// Z order, the first on top; the window in front is chosen apart.
#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/desktop_windows.h"

class LaidOutDesktopWindows : public DesktopWindows {
 public:
  struct Laid {
    DesktopWindow window;
    int32_t width = 0;
    int32_t height = 0;
  };

  // On top of the others; also in front.
  void open(DesktopWindow window, int32_t width = 100, int32_t height = 100) {
    std::lock_guard lock(mutex_);
    windows_.insert(windows_.begin(), {std::move(window), width, height});
    front_ = windows_.front().window.id;
  }
  void put_in_front(uintptr_t id) {
    std::lock_guard lock(mutex_);
    front_ = id;
  }

  std::optional<DesktopWindow> at(ScreenPoint p) const override {
    std::lock_guard lock(mutex_);
    for (const Laid& l : windows_) {
      const ScreenPoint o = l.window.client_origin;
      if (p.x >= o.x && p.x < o.x + l.width && p.y >= o.y && p.y < o.y + l.height) return l.window;
    }
    return std::nullopt;
  }
  std::optional<DesktopWindow> in_front() const override {
    std::lock_guard lock(mutex_);
    for (const Laid& l : windows_)
      if (l.window.id == front_) return l.window;
    return std::nullopt;
  }
  std::optional<DesktopWindow> find_titled(std::string_view part) const override {
    std::lock_guard lock(mutex_);
    if (part.empty()) return std::nullopt;
    for (const Laid& l : windows_)
      if (l.window.title.find(part) != std::string::npos) return l.window;
    return std::nullopt;
  }
  bool bring_to_front(uintptr_t id) override {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(windows_.begin(), windows_.end(), [id](const Laid& l) { return l.window.id == id; });
    if (it == windows_.end()) return false;
    std::rotate(windows_.begin(), it, it + 1);
    front_ = id;
    return true;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Laid> windows_;
  uintptr_t front_ = 0;
};
