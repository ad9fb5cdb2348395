#pragma once
// The modifier keys a hotkey needs held, as bits.
#include <cstdint>

#include "platform/key_state.h"

// Their key codes: the generic Alt, Ctrl and Shift keys, and the left Windows key,
// the only Windows key that counts.
namespace ModifierKeys {
inline constexpr int32_t Shift = 16;
inline constexpr int32_t Ctrl = 17;
inline constexpr int32_t Alt = 18;
inline constexpr int32_t LeftWin = 91;
}  // namespace ModifierKeys

namespace ModifierMask {
inline constexpr int32_t Alt = 1;
inline constexpr int32_t Ctrl = 2;
inline constexpr int32_t Shift = 4;
inline constexpr int32_t Win = 8;

// The bits of the modifier keys down in the snapshot.
int32_t of(const KeyStateSnapshot& keys);
// The modifier keys, for reading them.
KeySet keys();
}  // namespace ModifierMask
