/*
 * Offsets a grouped control by its group box's place, then scales the sum, so rounding happens
 * only once.
 */
#include "platform/control_place.h"

#include "platform/dpi_scale.h"

Place control_client_place(const FormLayout& layout, const ControlLayout& control, int dpi) {
  Place place = control.place;
  if (const ControlLayout* group = control.parent.empty() ? nullptr : layout.find(control.parent)) {
    place.x += group->place.x;
    place.y += group->place.y;
  }
  return scale_place(place, dpi);
}
