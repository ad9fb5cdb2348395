#pragma once
#include "platform/desktop_windows.h"

// The desktop's top-level windows through the window manager. Reading a title sends
// WM_GETTEXT only to the program's own windows, so callers on a thread other than the
// one owning a window of the program's need that thread to answer messages.
class Win32DesktopWindows : public DesktopWindows {
 public:
  std::optional<DesktopWindow> at(ScreenPoint point) const override;
  std::optional<DesktopWindow> in_front() const override;
  std::optional<DesktopWindow> find_titled(std::string_view part) const override;
  // Where the system's foreground lock refuses the plain request, it asks again
  // while a marked Alt press of its own is down: the system lifts the lock while Alt
  // is pressed. Not done while Alt is held already (the lock is lifted then), so a
  // person's Alt is never released by it. A window in front but not raised (Wine
  // activates without raising) is raised over the others.
  bool bring_to_front(uintptr_t id) override;
  // The window the system calls the foreground one may not be raised yet: the
  // window's own thread raises it when it handles its activation (under Wine, the X
  // server's stacking with it), and a click sent before then lands on what covers it.
  bool is_in_front(uintptr_t id) const override;
};
