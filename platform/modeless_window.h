#pragma once
// A second window built from a form when it opens, while the main window stays
// usable. One at a time: opening it while it is open brings that one forward.
#include <functional>

#include "platform/form.h"
#include "platform/form_events.h"

class ModelessWindow {
 public:
  using Wiring = std::function<void(Form&, FormEvents&)>;
  virtual ~ModelessWindow() = default;

  // Creates the window and lets `wire` connect its controls, or brings the open one
  // to the front (without wiring it again). Returns its controls.
  virtual Form& open(const Wiring& wire) = 0;
  // Closes the window; may be called from one of its own handlers, which then
  // returns normally.
  virtual void close() = 0;
};
