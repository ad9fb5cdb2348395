#pragma once
// A modal window: built from a form by the one form builder, owned by a window that
// takes no input while it is up. Its loop dispatches every message of the thread, so
// timers (the hotkeys) and a run's work go on meanwhile.
#include <windows.h>

#include "platform/modal_window.h"

class Win32ModalWindow : public ModalWindow {
 public:
  Win32ModalWindow(HINSTANCE instance, HWND owner) : instance_(instance), owner_(owner) {}

  void run(const FormLayout& layout, const Wiring& wire) override;

 private:
  HINSTANCE instance_;
  HWND owner_;
};
