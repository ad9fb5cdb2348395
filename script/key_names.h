#pragma once
// The 88 key names and their virtual-key codes, and the text of one key event.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/key_event.h"

namespace KeyNameTable {

inline constexpr int entry_count = 88;

// 0 when no entry has exactly that name.
int32_t code_for_name(std::string_view name);
// Empty when no entry has that code.
std::string_view name_for_code(int32_t code);
// "Ctrl + Shift + A" and the like; see the key boxes and the hotkey box.
std::string hotkey_text(int32_t key_code, int modifiers, bool require_modifier);

}  // namespace KeyNameTable

