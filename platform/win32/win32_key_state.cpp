/*
 * Zeroes the snapshot, then stores GetAsyncKeyState for each marked code from 1 up.
 */
#include "platform/win32/win32_key_state.h"

#include <windows.h>

void Win32KeyState::read(const KeySet& keys, KeyStateSnapshot& snapshot) {
  snapshot.readings.fill(0);
  for (size_t code = 1; code < keys.size(); ++code) {
    if (keys[code]) snapshot.readings[code] = GetAsyncKeyState(static_cast<int>(code));
  }
}
