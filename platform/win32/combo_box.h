#pragma once
// Combo boxes of a form: their items and the height of their closed field.
#include <windows.h>

#include <string_view>

// Room for the drop-down list below the field, in design pixels.
inline constexpr int combo_list_height = 200;

// Items separated by "|"; the first is selected.
void fill_combo_box(HWND combo, std::string_view items);
// Makes the closed field `height` pixels high, borders included, as the form says.
void fit_combo_box_height(HWND combo, int height);
