#pragma once
// A window built from a form that keeps the user to itself: its owner takes no input
// until it has closed. The program's other work (timers, hotkeys, a run) goes on.
#include <functional>

#include "platform/form.h"
#include "platform/form_events.h"
#include "platform/form_layout.h"

class ModalWindow {
 public:
  // Closes the window from one of its handlers, which then returns normally.
  using Close = std::function<void()>;
  using Wiring = std::function<void(Form&, FormEvents&, const Close&)>;

  virtual ~ModalWindow() = default;
  // Builds the window, lets `wire` connect its controls, shows it and returns once it
  // has closed, by `Close` or by its close box.
  virtual void run(const FormLayout& layout, const Wiring& wire) = 0;
};
