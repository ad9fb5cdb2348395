#pragma once
// The keys of the program's own injected input, which a hotkey must not take for a
// person's.
#include "platform/key_state.h"

struct OwnKeyState {
  // Pressed or released by the program's input lately: the system may show an
  // injected key's state some milliseconds late.
  KeySet sent;
  // Held down by a run that is still going (not by one that has ended and left them).
  KeySet held;
  bool operator==(const OwnKeyState&) const = default;
};

class OwnKeys {
 public:
  virtual ~OwnKeys() = default;
  // What the program's input did since the call before the previous one, and what a
  // run holds now. Callable from any thread.
  virtual OwnKeyState take_own_keys() = 0;
};
