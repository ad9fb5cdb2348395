#pragma once
// A run started by a hotkey must not send its first keys while the person still
// holds the hotkey's keys, or a typed "a" would arrive as Alt + A.
#include <cstdint>

#include "hotkeys/hotkey_setting.h"
#include "platform/key_state.h"
#include "platform/waiter.h"

// Returns once the combination's main key and modifier keys all read as up, or after
// about `limit_ms`; false when a stop cut the wait short.
bool wait_for_hotkey_release(HotkeyCombination hotkey, KeyStateSource& keys, Waiter& waiter, int32_t limit_ms = 1000);
