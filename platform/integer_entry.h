#pragma once
// The two typing rules of edit boxes: digits-only boxes take digits and "-" as typed
// characters, and integer-entry boxes are also rewritten when they lose the focus.
#include <string>
#include <string_view>

// Digits, "-" and the control characters of editing keys (Backspace, Ctrl+C/V/X/Z...).
bool digits_only_accepts(char32_t typed);

// The box's text once it loses the focus: the integer of its leading blanks, sign and
// digits, clamped to 32 bits, in decimal; empty when that integer is 0.
std::string integer_entry_text(std::string_view text);
