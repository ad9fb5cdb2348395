#include "hotkeys/modifier_mask.h"

KeySet ModifierMask::keys() {
  KeySet keys;
  for (int32_t code : {ModifierKeys::Alt, ModifierKeys::Ctrl, ModifierKeys::Shift, ModifierKeys::LeftWin})
    keys.set(static_cast<size_t>(code));
  return keys;
}

int32_t ModifierMask::of(const KeyStateSnapshot& keys) {
  int32_t mask = 0;
  if (keys.down(ModifierKeys::Alt)) mask |= Alt;
  if (keys.down(ModifierKeys::Ctrl)) mask |= Ctrl;
  if (keys.down(ModifierKeys::Shift)) mask |= Shift;
  if (keys.down(ModifierKeys::LeftWin)) mask |= Win;
  return mask;
}
