#pragma once
// Real input for Win32 tests, injected as the user's mouse and keyboard would give
// it: it goes to the foreground window and is handled when the test pumps messages.
#include <windows.h>

#include <vector>
#include <string_view>

enum class MouseButton { Left, Right };

// The centre of a window, in screen coordinates.
POINT centre_of(HWND window);

// Moves the pointer there as a hand would, so that every process reads it there.
void move_to(POINT screen);
void click_at(POINT screen, MouseButton button = MouseButton::Left);
// Clicks item `item` of the `item_count` text items of a shown pop-up menu (its
// window, class "#32768"), of this or another process, hovering it first as a hand
// would: the menu picks the item it has highlighted.
void click_menu_item(HWND menu_window, int item, int item_count, MouseButton button);
void double_click_at(POINT screen);
// Presses the button at `from` and moves to `to` with it held, as a drag begins;
// release_button ends the drag.
void begin_drag(POINT from, POINT to, MouseButton button);
void release_button(MouseButton button);
// Presses the keys in order and releases them in reverse: {VK_CONTROL, 'C'}.
void press_keys(const std::vector<WORD>& keys);
// The same, holding the keys down for `hold_ms` as a hand does, so that a poll of the
// key state every few milliseconds sees them down.
void hold_keys(const std::vector<WORD>& keys, DWORD hold_ms = 80);
// Types text (code page 936) as Unicode characters.
void type_text(std::string_view text);
