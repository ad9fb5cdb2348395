#pragma once
// What a report list in this process shows, read from the control itself.
#include <windows.h>

#include <string>

int list_row_count(HWND list);
// -1 when no row is selected.
int list_selected_row(HWND list);
std::string list_item_text(HWND list, int row, int column);
// A point inside the row, on its code-line column, in screen coordinates.
POINT list_row_point(HWND list, int row);
