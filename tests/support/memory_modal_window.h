#pragma once
// A modal window for native tests: an in-memory form and its events for the length
// of one run; `user` acts on it meanwhile, as the person at the dialog would.
#include <functional>

#include "platform/modal_window.h"
#include "tests/support/memory_form.h"
#include "tests/support/memory_form_events.h"

class MemoryModalWindow : public ModalWindow {
 public:
  using User = std::function<void(MemoryForm& form, MemoryFormEvents& events)>;

  void run(const FormLayout& layout, const Wiring& wire) override {
    MemoryForm form(layout);
    MemoryFormEvents events;
    closed_by_handler = false;
    wire(form, events, [this] { closed_by_handler = true; });
    if (user) user(form, events);
    ++runs;
  }

  User user;
  int runs = 0;
  bool closed_by_handler = false;  // in the last run
};
