/*
 * Ties the run-mode radio buttons to their boxes: each click enables one box and disables the
 * other.
 */
#include "app/run_mode.h"

#include "app/main_form.h"

namespace {

void show_mode(Form& form, bool count_mode) {
  form.set_enabled(MainControls::CountBox, count_mode);
  form.set_enabled(MainControls::IntervalBox, !count_mode);
}

}  // namespace

void install_run_mode(Form& form, FormEvents& events) {
  events.on_click(MainControls::CountRadio, [&form] { show_mode(form, true); });
  events.on_click(MainControls::IntervalRadio, [&form] { show_mode(form, false); });
}
