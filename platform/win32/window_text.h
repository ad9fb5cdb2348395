#pragma once
// A window's text as the program's code page 936 bytes, through the W API, so that
// Chinese shows whatever the system's ANSI code page is.
#include <windows.h>

#include <string>
#include <string_view>

std::string window_text(HWND window);
std::u16string window_wide_text(HWND window);
void set_window_text(HWND window, std::string_view text);
