#pragma once
#include "platform/key_state.h"

// GetAsyncKeyState for the codes asked for, from 1 to 255.
class Win32KeyState : public KeyStateSource {
 public:
  void read(const KeySet& keys, KeyStateSnapshot& snapshot) override;
};
