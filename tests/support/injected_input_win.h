#pragma once
// Real input for Win32 tests, injected as the user's mouse and keyboard would give
// it: it goes to the foreground window and is handled when the test pumps messages.
#include <windows.h>

#include <vector>
#include <string_view>

enum class MouseButton { Left, Right };

// The centre of a window, in screen coordinates.
POINT centre_of(HWND window);

void click_at(POINT screen, MouseButton button = MouseButton::Left);
void double_click_at(POINT screen);
// Presses the keys in order and releases them in reverse: {VK_CONTROL, 'C'}.
void press_keys(const std::vector<WORD>& keys);
// Types text (code page 936) as Unicode characters.
void type_text(std::string_view text);
