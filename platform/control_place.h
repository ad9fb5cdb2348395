#pragma once
// Where a form's control goes in its window's client area, in pixels at a DPI: a
// control inside a group box is placed from the group's origin, and the sum scaled.
#include "platform/form_layout.h"

Place control_client_place(const FormLayout& layout, const ControlLayout& control, int dpi);
