#pragma once
// A modeless window for native tests: an in-memory form and its events, created on
// open and dropped on close, counting how often it was created and raised.
#include <optional>

#include "platform/modeless_window.h"
#include "tests/support/memory_form.h"
#include "tests/support/memory_form_events.h"

class MemoryModelessWindow : public ModelessWindow {
 public:
  explicit MemoryModelessWindow(const FormLayout& layout) : layout_(layout) {}

  Form& open(const Wiring& wire) override {
    if (window_) {
      ++raised_;
    } else {
      window_.emplace(layout_);
      ++created_;
      wire(window_->form, window_->events);
    }
    return window_->form;
  }
  void close() override { closing_ = true; }

  // The user clicks one of its controls; a close asked for meanwhile happens after.
  void click(std::string_view control) {
    window_.value().events.click(control);
    if (closing_) window_.reset();
    closing_ = false;
  }
  // The user closes it with the close box.
  void close_box() { window_.reset(); }

  bool is_open() const { return window_.has_value(); }
  MemoryForm& form() { return window_.value().form; }
  // For events other than clicks (a timer's tick).
  MemoryFormEvents& events() { return window_.value().events; }
  int created() const { return created_; }
  int raised() const { return raised_; }

 private:
  struct Window {
    explicit Window(const FormLayout& layout) : form(layout) {}
    MemoryForm form;
    MemoryFormEvents events;
  };
  const FormLayout& layout_;
  std::optional<Window> window_;
  bool closing_ = false;
  int created_ = 0;
  int raised_ = 0;
};
