#pragma once
#include <cstdint>

// A key going down in an edit box, as the key handlers receive it: the key code and
// the KeyEventModifiers bits (Ctrl 1, Shift 2, Alt 4).
struct KeyEvent {
  int32_t key_code = 0;
  int modifiers = 0;
  bool operator==(const KeyEvent&) const = default;
};
