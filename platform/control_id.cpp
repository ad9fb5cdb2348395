/*
 * Maps window ids back to table indexes by subtracting the base. Id 1003 is control 3 when the
 * form has at least four controls, and -1 otherwise.
 */
#include "platform/control_id.h"

int control_index(const FormLayout& form, std::string_view name) {
  const ControlLayout* c = form.find(name);
  return c ? static_cast<int>(c - form.controls.data()) : -1;
}

int control_index(const FormLayout& form, int id) {
  int index = id - first_control_id;
  return (index >= 0 && index < static_cast<int>(form.controls.size())) ? index : -1;
}

int shortcut_index(const FormLayout& form, int id) {
  int index = id - first_shortcut_id;
  return (index >= 0 && index < static_cast<int>(form.shortcuts.size())) ? index : -1;
}
