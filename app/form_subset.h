/*
 * Narrows which controls a store can enumerate while still forwarding every read or write of any
 * control, listed or not, to the wrapped form. The subset owns nothing: the form and the span of
 * names are both held by reference, so both must outlive it, and a subset built over a temporary
 * list of names would be left pointing at freed storage.
 */
#pragma once
// A window's form that shows only some of its controls to whoever enumerates them,
// so that a store of a window's state keeps just those; every other call goes
// through to the window unchanged.
#include <algorithm>
#include <span>

#include "platform/form.h"

class FormSubset : public Form {
 public:
  FormSubset(Form& form, std::span<const std::string_view> controls) : form_(form), controls_(controls) {}

  std::string text(std::string_view c) const override { return form_.text(c); }
  std::u16string wide_text(std::string_view c) const override { return form_.wide_text(c); }
  void set_text(std::string_view c, std::string_view t) override { form_.set_text(c, t); }
  bool checked(std::string_view c) const override { return form_.checked(c); }
  void set_checked(std::string_view c, bool v) override { form_.set_checked(c, v); }
  bool enabled(std::string_view c) const override { return form_.enabled(c); }
  void set_enabled(std::string_view c, bool v) override { form_.set_enabled(c, v); }
  int selected_index(std::string_view c) const override { return form_.selected_index(c); }
  void select_index(std::string_view c, int i) override { form_.select_index(c, i); }
  std::string selected_text(std::string_view c) const override { return form_.selected_text(c); }
  void set_items(std::string_view c, const std::vector<std::string>& items) override { form_.set_items(c, items); }
  void focus(std::string_view c) override { form_.focus(c); }
  void select_all_text(std::string_view c) override { form_.select_all_text(c); }
  void set_timer_period(std::string_view c, int32_t ms) override { form_.set_timer_period(c, ms); }
  int32_t timer_period(std::string_view c) const override { return form_.timer_period(c); }
  void set_picture(std::string_view c, const RgbImage& p) override { form_.set_picture(c, p); }

  // Asks the wrapped form for every control of the kind, then drops the names not in the list; the
  // form's order is kept, and a listed name the form lacks simply does not appear.
  std::vector<std::string> controls_of_kind(ControlKind kind) const override {
    std::vector<std::string> names = form_.controls_of_kind(kind);
    std::erase_if(names, [this](const std::string& n) {
      // Compares the control's name with each listed view by content.
      return std::find(controls_.begin(), controls_.end(), n) == controls_.end();
    });
    return names;
  }

 private:
  Form& form_;
  std::span<const std::string_view> controls_;
};
