#pragma once
// The 88 key names and their virtual-key codes, and the text of one key event.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/key_event.h"

// Modifier bits delivered with a key event in the editor's boxes.
namespace KeyEventModifiers {
inline constexpr int Ctrl = 1;
inline constexpr int Shift = 2;
inline constexpr int Alt = 4;
}  // namespace KeyEventModifiers

namespace KeyNameTable {

inline constexpr int entry_count = 88;

// 0 when no entry has exactly that name.
int32_t code_for_name(std::string_view name);
// Empty when no entry has that code.
std::string_view name_for_code(int32_t code);
// "Ctrl + Shift + A" and the like; see the key boxes and the hotkey box.
std::string hotkey_text(int32_t key_code, int modifiers, bool require_modifier);

}  // namespace KeyNameTable


// Turns a raw key-down (virtual key and which modifier keys are held) into the
// handlers' event: keypad digits become 48..57, keypad minus, point and divide
// 189, 190, 191, and the pressed modifier key does not count as held.
KeyEvent normalize_key_event(int32_t virtual_key, bool ctrl_held, bool shift_held, bool alt_held);
