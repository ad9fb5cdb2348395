#include "platform/control_id.h"

int control_index(const FormSpec& form, std::string_view name) {
  const ControlSpec* c = form.find(name);
  return c ? static_cast<int>(c - form.controls.data()) : -1;
}

int control_index(const FormSpec& form, int id) {
  int index = id - first_control_id;
  return (index >= 0 && index < static_cast<int>(form.controls.size())) ? index : -1;
}
