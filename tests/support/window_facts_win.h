#pragma once
// What a test reads back from a real window.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/form_layout.h"

// The window class, e.g. "Button" or "SysListView32".
std::string class_name(HWND window);
// The window's rectangle relative to its parent's client area (or the screen for a
// top-level window).
Place rect_in_parent(HWND window);
// The items of a combo box, as code page 936 text.
std::vector<std::string> combo_items(HWND combo);
