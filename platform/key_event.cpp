#include "platform/key_event.h"

KeyEvent normalize_key_event(int32_t virtual_key, bool ctrl_held, bool shift_held, bool alt_held) {
  constexpr int32_t numpad0 = 96, numpad9 = 105, subtract = 109, decimal = 110, divide = 111;
  int32_t code = virtual_key;
  if (code >= numpad0 && code <= numpad9) code = '0' + (code - numpad0);
  else if (code == subtract) code = 189;
  else if (code == decimal) code = 190;
  else if (code == divide) code = 191;

  // Left and right modifier keys count as the modifier itself.
  auto is = [&](int32_t generic, int32_t left, int32_t right) {
    return virtual_key == generic || virtual_key == left || virtual_key == right;
  };
  int modifiers = 0;
  if (ctrl_held && !is(17, 162, 163)) modifiers |= KeyEventModifiers::Ctrl;
  if (shift_held && !is(16, 160, 161)) modifiers |= KeyEventModifiers::Shift;
  if (alt_held && !is(18, 164, 165)) modifiers |= KeyEventModifiers::Alt;
  return {code, modifiers};
}
