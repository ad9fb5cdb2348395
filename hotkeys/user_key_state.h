#pragma once
// The key state as the person makes it: the system's readings, except that a key
// the program's input pressed or released lately, or a main key that a run holds,
// keeps the reading it had at the previous tick, so that neither a run's keys nor
// their release fire or re-arm a hotkey. A modifier that a run holds reads as it is:
// the person's own press of the whole hotkey still stops such a run. A person's press
// of any other key reads as it is.
#include "platform/key_state.h"
#include "platform/own_keys.h"

class UserKeyState : public KeyStateSource {
 public:
  UserKeyState(KeyStateSource& system, OwnKeys& own);
  // One reader: the hotkey scan.
  void read(const KeySet& keys, KeyStateSnapshot& snapshot) override;

 private:
  KeyStateSource& system_;
  OwnKeys& own_;
  KeyStateSnapshot previous_;
};
