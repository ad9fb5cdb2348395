#pragma once
// Dialogs (class "#32770": the save dialog, message boxes) of a process, found and
// answered from a thread other than the one whose modal loop shows them, as a
// person at the keyboard would answer them.
#include <windows.h>

#include <chrono>
#include <string>
#include <string_view>

// The shown dialog of `process` titled `title`; null when there is none within the limit.
HWND wait_for_dialog(DWORD process, std::u16string_view title,
                     std::chrono::milliseconds limit = std::chrono::seconds(10));
// True once the dialog is the foreground window and one of its controls has the
// keyboard focus, so that keys pressed now go to it.
bool wait_until_typing_reaches(HWND dialog, std::chrono::milliseconds limit = std::chrono::seconds(5));
// The text of a dialog's control with the keyboard focus.
std::u16string focused_text(HWND dialog);
// A message box's message.
std::u16string message_box_text(HWND box);
// True once the window is gone.
bool wait_until_closed(HWND window, std::chrono::milliseconds limit = std::chrono::seconds(5));
