/*
 * Scales design lengths to a display's DPI in 64-bit arithmetic, rounding halves away from zero:
 * -3 at 112 DPI gives (-336 - 48) / 96 = -4.
 */
#include "platform/dpi_scale.h"

int32_t scale_length(int32_t length, int dpi) {
  int64_t scaled = static_cast<int64_t>(length) * dpi;
  int64_t half = design_dpi / 2;
  return static_cast<int32_t>(scaled >= 0 ? (scaled + half) / design_dpi : (scaled - half) / design_dpi);
}

Place scale_place(Place place, int dpi) {
  return {scale_length(place.x, dpi), scale_length(place.y, dpi), scale_length(place.width, dpi),
          scale_length(place.height, dpi)};
}
