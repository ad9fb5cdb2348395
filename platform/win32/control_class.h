#pragma once
// How each kind of control is made in Win32: its window class and styles, and the
// layer it paints in.
#include <windows.h>

#include "platform/form_layout.h"

struct ControlClass {
  const wchar_t* name;  // null: the kind has no window (timers)
  DWORD style;
  DWORD ex_style;
};

ControlClass control_class(const ControlLayout& control);

// Group boxes lie at the bottom, then the text-only controls, then the rest, so that
// a label or radio button whose rectangle reaches under an edit box (as the form's
// run-mode rows do) never paints over it.
int paint_layer(ControlKind kind);
