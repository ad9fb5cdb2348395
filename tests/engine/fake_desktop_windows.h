#pragma once
// The desktop's windows for native engine tests: the test says, as the fake clock
// moves on, which windows there are (in Z order) and which is in front; it notes
// every search and every request for the front, which may take effect late or never.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop_windows.h"
#include "tests/engine/fake_waits.h"

class FakeDesktopWindows : public DesktopWindows {
 public:
  explicit FakeDesktopWindows(FakeClock& clock) : clock_(clock) {}

  // Called before each search with the time: sets the windows the desktop holds then.
  std::function<void(int64_t now, std::vector<DesktopWindow>& windows)> scene;
  mutable std::vector<DesktopWindow> windows;  // the visible ones in Z order
  mutable uintptr_t front = 0;
  // How long after the first request the window is in front; nothing: every request
  // is refused.
  std::optional<int64_t> front_after_ms = 0;

  const std::vector<std::string>& searches() const { return searches_; }
  const std::vector<uintptr_t>& requests() const { return requests_; }

  std::optional<DesktopWindow> at(ScreenPoint) const override { return std::nullopt; }
  std::optional<DesktopWindow> in_front() const override {
    if (pending_ && clock_.now_ms() >= pending_at_) front = *pending_;
    for (const DesktopWindow& w : windows)
      if (w.id == front) return w;
    return std::nullopt;
  }
  std::optional<DesktopWindow> find_titled(std::string_view part) const override {
    searches_.emplace_back(part);
    if (scene) scene(clock_.now_ms(), windows);
    if (part.empty()) return std::nullopt;
    for (const DesktopWindow& w : windows)
      if (w.title.find(part) != std::string::npos) return w;
    return std::nullopt;
  }
  bool bring_to_front(uintptr_t id) override {
    requests_.push_back(id);
    if (!front_after_ms) return false;
    // Asking again does not put off what was asked.
    if (pending_ != id) {
      pending_ = id;
      pending_at_ = clock_.now_ms() + *front_after_ms;
    }
    const std::optional<DesktopWindow> now = in_front();
    return now && now->id == id;
  }

 private:
  FakeClock& clock_;
  mutable std::optional<uintptr_t> pending_;
  mutable int64_t pending_at_ = 0;
  mutable std::vector<std::string> searches_;
  std::vector<uintptr_t> requests_;
};
