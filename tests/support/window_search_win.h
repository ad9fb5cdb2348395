#pragma once
// Finding and reading the windows of another thread or process: dialogs, menus, the
// program's own forms.
#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

// The first visible top-level window of the class, in z-order, that `match` accepts
// (any when it is empty); null when there is none.
HWND find_shown_window(std::wstring_view window_class, const std::function<bool(HWND)>& match = {});
// The process that made the window.
DWORD process_of(HWND window);
// The window's text, by message: that reaches a control of another process too
// (GetWindowText does not), and a hung one gives an empty text after a few seconds.
std::u16string text_by_message(HWND window);
