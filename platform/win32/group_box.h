#pragma once
// A group box draws only its frame and title, and the window (with WS_CLIPCHILDREN)
// does not paint under it: the box fills its own inside with the window's face.
// The controls in it lie above it and are clipped out (WS_CLIPSIBLINGS).
#include <windows.h>

void fill_group_box_inside(HWND group);
