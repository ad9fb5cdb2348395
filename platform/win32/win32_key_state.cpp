#include "platform/win32/win32_key_state.h"

#include <windows.h>

void Win32KeyState::read(KeyStateSnapshot& snapshot) {
  snapshot.readings[0] = 0;
  for (int code = 1; code <= 255; ++code) snapshot.readings[static_cast<size_t>(code)] = GetAsyncKeyState(code);
}
