#pragma once
// Form places are designed for 96 dots per inch; on a scaled display they grow with
// the display's DPI so that the form keeps its proportions.
#include <cstdint>

#include "platform/form_layout.h"

inline constexpr int design_dpi = 96;

// Rounded to the nearest pixel, halves away from zero.
int32_t scale_length(int32_t length, int dpi);
Place scale_place(Place place, int dpi);
