#pragma once
// The picture box's banner, drawn by the program: the title on a gradient.
#include <windows.h>

#include <string_view>

// `visible` is the part of the control that its parent shows.
void draw_banner(HDC dc, const RECT& visible, std::u16string_view title, HFONT font);
