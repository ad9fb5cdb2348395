#pragma once
#include "platform/key_state.h"

// GetAsyncKeyState for every code from 1 to 255.
class Win32KeyState : public KeyStateSource {
 public:
  void read(KeyStateSnapshot& snapshot) override;
};
