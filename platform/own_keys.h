#pragma once
// The keys of the program's own injected input, which a hotkey must not take for a
// person's.
#include <bitset>

class OwnKeys {
 public:
  virtual ~OwnKeys() = default;
  // The keys held down by injected input now, and those it pressed or released since
  // the previous call. Callable from any thread.
  virtual std::bitset<256> take_own_keys() = 0;
};
