#pragma once
// An in-memory form for native tests: every control of a FormLayout with its initial
// text, checked, enabled and selection state, plus a log of focus and select-all.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/form_layout.h"

class MemoryForm : public Form {
 public:
  explicit MemoryForm(const FormLayout& layout);

  std::string text(std::string_view control) const override;
  std::u16string wide_text(std::string_view control) const override;
  void set_text(std::string_view control, std::string_view text) override;
  bool checked(std::string_view control) const override;
  void set_checked(std::string_view control, bool checked) override;
  bool enabled(std::string_view control) const override;
  void set_enabled(std::string_view control, bool enabled) override;
  int selected_index(std::string_view control) const override;
  void select_index(std::string_view control, int index) override;
  std::string selected_text(std::string_view control) const override;
  void set_items(std::string_view control, const std::vector<std::string>& items) override;
  void focus(std::string_view control) override;
  void select_all_text(std::string_view control) override;
  std::vector<std::string> controls_of_kind(ControlKind kind) const override;
  void set_timer_period(std::string_view control, int32_t period_ms) override;
  int32_t timer_period(std::string_view control) const override;
  void set_picture(std::string_view control, const RgbImage& picture) override;

  RgbImage picture(std::string_view control) const;

  // Text as the system would hold it, characters outside code page 936 included.
  void set_wide_text(std::string_view control, std::u16string_view text);
  // A combo box's entries.
  std::vector<std::string> items(std::string_view control) const;
  // "focus:NAME" and "select_all:NAME" in call order.
  std::vector<std::string> actions() const;
  // Every caption a control was given, in order (for run-state checks).
  std::vector<std::string> text_history(std::string_view control) const;

 private:
  struct Control {
    ControlKind kind = ControlKind::Label;
    std::string text;
    std::optional<std::u16string> wide;  // when set so, beyond what `text` can hold
    std::vector<std::string> items;
    std::vector<std::string> history;
    bool checked = false;
    bool enabled = true;
    int selected = -1;
    int32_t period = 0;
    RgbImage picture;
  };
  Control& at(std::string_view control);
  const Control& at(std::string_view control) const;

  mutable std::mutex mutex_;
  std::map<std::string, Control, std::less<>> controls_;
  std::vector<std::pair<std::string, ControlKind>> created_;  // the layout's order
  std::vector<std::string> actions_;
};
