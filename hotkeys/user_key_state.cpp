#include "hotkeys/user_key_state.h"

#include "hotkeys/modifier_mask.h"

namespace {

// Left and right modifier keys move the generic key's state too.
int32_t generic_key(size_t code) {
  switch (code) {
    case 160: case 161: return ModifierKeys::Shift;
    case 162: case 163: return ModifierKeys::Ctrl;
    case 164: case 165: return ModifierKeys::Alt;
    default: return 0;
  }
}

// Every modifier key, sided ones included.
KeySet modifier_keys() {
  KeySet keys = ModifierMask::keys();
  for (size_t code : {92, 160, 161, 162, 163, 164, 165}) keys.set(code);
  return keys;
}

}  // namespace

UserKeyState::UserKeyState(KeyStateSource& system, OwnKeys& own) : system_(system), own_(own) {}

void UserKeyState::read(const KeySet& keys, KeyStateSnapshot& snapshot) {
  system_.read(keys, snapshot);
  const OwnKeyState own_keys = own_.take_own_keys();
  KeySet own = own_keys.sent | (own_keys.held & ~modifier_keys());
  for (size_t code = 160; code <= 165; ++code) {
    if (own_keys.sent[code]) own[static_cast<size_t>(generic_key(code))] = true;
  }
  for (size_t code = 1; code < own.size(); ++code) {
    // Down stays down and anything else reads as up: a press seen since the last
    // tick was the program's.
    if (own[code]) snapshot.readings[code] = previous_.readings[code] < 0 ? previous_.readings[code] : int16_t{0};
  }
  previous_ = snapshot;
}
