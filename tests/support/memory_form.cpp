/*
 * Keeps each control of a layout as a Control record in a map keyed by name, guarded by one mutex,
 * and answers the Form calls by reading or changing that record. Every lookup goes through at,
 * which throws out_of_range for an unknown name, so a test that names a wrong control fails at
 * once. A drop-down list's text follows its selection. Wide text is kept beside the narrow text
 * only until the next narrow change. set_text appends to the control's history, and focus and
 * select-all calls are logged in order.
 */
#include "tests/support/memory_form.h"

#include <stdexcept>

#include "platform/codepage.h"
#include "platform/timer_period.h"
#include "platform/split_text.h"

MemoryForm::MemoryForm(const FormLayout& layout) {
  for (const ControlLayout& c : layout.controls) {
    Control control;
    control.kind = c.kind;
    control.text = c.text;
    // A drop-down list's layout text is split at '|' into its entries; the first entry, if any, is
    // selected and shown as its text.
    if (c.kind == ControlKind::DropDownList) {
      control.items = split_text(c.text, "|");
      control.text = control.items.empty() ? "" : control.items.front();
      control.selected = control.items.empty() ? -1 : 0;
    }
    control.checked = (c.style & ControlStyle::Checked) != 0;
    control.enabled = (c.style & ControlStyle::Disabled) == 0;
    controls_.emplace(std::string(c.name), std::move(control));
    created_.emplace_back(c.name, c.kind);
  }
}

MemoryForm::Control& MemoryForm::at(std::string_view control) {
  auto it = controls_.find(control);
  if (it == controls_.end()) throw std::out_of_range("no control " + std::string(control));
  return it->second;
}

const MemoryForm::Control& MemoryForm::at(std::string_view control) const {
  // The const lookup reuses the non-const one and changes nothing.
  return const_cast<MemoryForm*>(this)->at(control);
}

std::string MemoryForm::text(std::string_view control) const {
  std::lock_guard lock(mutex_);
  return at(control).text;
}

std::u16string MemoryForm::wide_text(std::string_view control) const {
  std::lock_guard lock(mutex_);
  const Control& c = at(control);
  // Wide text, when set, wins because it can hold characters that the narrow text lost.
  return c.wide ? *c.wide : codepage::to_utf16(c.text);
}

void MemoryForm::set_wide_text(std::string_view control, std::u16string_view text) {
  // Called before this function takes the lock, because set_text takes the same non-recursive
  // mutex. It also clears wide, which is then set just after.
  set_text(control, codepage::from_utf16(text));
  std::lock_guard lock(mutex_);
  at(control).wide = text;
}

void MemoryForm::set_text(std::string_view control, std::string_view text) {
  std::lock_guard lock(mutex_);
  Control& c = at(control);
  c.text = text;
  c.wide.reset();
  // History records every narrow text set, wide sets included in their narrow form, but not texts
  // changed by a selection.
  c.history.emplace_back(text);
}

bool MemoryForm::checked(std::string_view control) const {
  std::lock_guard lock(mutex_);
  return at(control).checked;
}

void MemoryForm::set_checked(std::string_view control, bool checked) {
  std::lock_guard lock(mutex_);
  at(control).checked = checked;
}

bool MemoryForm::enabled(std::string_view control) const {
  std::lock_guard lock(mutex_);
  return at(control).enabled;
}

void MemoryForm::set_enabled(std::string_view control, bool enabled) {
  std::lock_guard lock(mutex_);
  at(control).enabled = enabled;
}

int MemoryForm::selected_index(std::string_view control) const {
  std::lock_guard lock(mutex_);
  return at(control).selected;
}

void MemoryForm::select_index(std::string_view control, int index) {
  std::lock_guard lock(mutex_);
  Control& c = at(control);
  // An index outside the entries clears the selection: with items {a, b}, index 2 gives -1 and
  // empty text.
  c.selected = (index >= 0 && index < static_cast<int>(c.items.size())) ? index : -1;
  c.text = c.selected >= 0 ? c.items[static_cast<size_t>(c.selected)] : "";
  c.wide.reset();
}

std::string MemoryForm::selected_text(std::string_view control) const {
  std::lock_guard lock(mutex_);
  const Control& c = at(control);
  return c.selected >= 0 ? c.items[static_cast<size_t>(c.selected)] : "";
}

void MemoryForm::set_items(std::string_view control, const std::vector<std::string>& items) {
  std::lock_guard lock(mutex_);
  Control& c = at(control);
  c.items = items;
  c.selected = -1;
  // New entries leave nothing selected and no text.
  c.text.clear();
}

std::vector<std::string> MemoryForm::items(std::string_view control) const {
  std::lock_guard lock(mutex_);
  return at(control).items;
}

void MemoryForm::focus(std::string_view control) {
  std::lock_guard lock(mutex_);
  // Looked up only so that an unknown name throws before anything is logged.
  at(control);
  actions_.push_back("focus:" + std::string(control));
}

void MemoryForm::select_all_text(std::string_view control) {
  std::lock_guard lock(mutex_);
  at(control);
  actions_.push_back("select_all:" + std::string(control));
}

// No lock: created_ is written only by the constructor.
std::vector<std::string> MemoryForm::controls_of_kind(ControlKind kind) const {
  std::vector<std::string> names;
  for (const auto& [name, k] : created_)
    if (k == kind) names.push_back(name);
  return names;
}

void MemoryForm::set_timer_period(std::string_view control, int32_t period_ms) {
  std::lock_guard lock(mutex_);
  // The stored period is given to a TimerPeriod first and the new one after, and whatever that
  // rule settles on is kept rather than period_ms as it is.
  TimerPeriod rule;
  rule.set(at(control).period);
  rule.set(period_ms);
  at(control).period = rule.period();
}

int32_t MemoryForm::timer_period(std::string_view control) const {
  std::lock_guard lock(mutex_);
  return at(control).period;
}

void MemoryForm::set_picture(std::string_view control, const RgbImage& picture) {
  std::lock_guard lock(mutex_);
  at(control).picture = picture;
}

RgbImage MemoryForm::picture(std::string_view control) const {
  std::lock_guard lock(mutex_);
  return at(control).picture;
}

std::vector<std::string> MemoryForm::actions() const {
  std::lock_guard lock(mutex_);
  return actions_;
}

std::vector<std::string> MemoryForm::text_history(std::string_view control) const {
  std::lock_guard lock(mutex_);
  return at(control).history;
}
