#pragma once
// The visible top-level windows of the desktop, as the steps that follow a window and
// the capture of such steps see them. Callable from any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cursor_reader.h"

struct DesktopWindow {
  uintptr_t id = 0;   // the window's handle; the same window keeps it while it lives
  std::string title;  // code page 936; a character the code page lacks is spelled "{U+XXXX}"
  ScreenPoint client_origin;  // the client area's top-left corner on the virtual desktop
  bool operator==(const DesktopWindow&) const = default;
};

class DesktopWindows {
 public:
  virtual ~DesktopWindows() = default;
  // The top-level window (not a child control) under a point of the virtual desktop.
  virtual std::optional<DesktopWindow> at(ScreenPoint point) const = 0;
  // The window in front: the one that receives the person's keys.
  virtual std::optional<DesktopWindow> in_front() const = 0;
  // The first visible top-level window, in Z order, whose title contains `part`
  // (exact and case-sensitive, compared as characters, not bytes); nothing for "".
  virtual std::optional<DesktopWindow> find_titled(std::string_view part) const = 0;
  // Restores the window when minimised and asks for it in front; true when it is.
  virtual bool bring_to_front(uintptr_t id) = 0;
  // Whether the window is in front and raised over every other ordinary window, so
  // that input sent to a point of it reaches it.
  virtual bool is_in_front(uintptr_t id) const {
    const std::optional<DesktopWindow> front = in_front();
    return front && front->id == id;
  }
};
