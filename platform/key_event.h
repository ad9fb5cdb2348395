#pragma once
#include <cstdint>

// Modifier bits delivered with a key event in the editor's boxes.
namespace KeyEventModifiers {
inline constexpr int Ctrl = 1;
inline constexpr int Shift = 2;
inline constexpr int Alt = 4;
}  // namespace KeyEventModifiers

// A key going down in an edit box, as the key handlers receive it: the key code and
// the KeyEventModifiers bits (Ctrl 1, Shift 2, Alt 4).
struct KeyEvent {
  int32_t key_code = 0;
  int modifiers = 0;
  bool operator==(const KeyEvent&) const = default;
};

// Turns a raw key-down (virtual key and which modifier keys are held) into the
// handlers' event: keypad digits become 48..57, keypad minus, point and divide
// 189, 190, 191, and the pressed modifier key does not count as held.
KeyEvent normalize_key_event(int32_t virtual_key, bool ctrl_held, bool shift_held, bool alt_held);
