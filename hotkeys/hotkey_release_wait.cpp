#include "hotkeys/hotkey_release_wait.h"

#include "hotkeys/modifier_mask.h"

namespace {

constexpr int32_t poll_ms = 10;

bool any_down(HotkeyCombination hotkey, const KeyStateSnapshot& keys) {
  if (keys.down(hotkey.key_code)) return true;
  const int32_t mask = ModifierMask::of(keys);
  return (mask & hotkey.modifiers) != 0;
}

}  // namespace

bool wait_for_hotkey_release(HotkeyCombination hotkey, KeyStateSource& keys, Waiter& waiter, int32_t limit_ms) {
  KeySet wanted = ModifierMask::keys();
  wanted.set(static_cast<size_t>(KeyStateSnapshot::index_of(hotkey.key_code)));
  KeyStateSnapshot snapshot;
  for (int32_t waited = 0; waited < limit_ms; waited += poll_ms) {
    keys.read(wanted, snapshot);
    if (!any_down(hotkey, snapshot)) return true;
    if (!waiter.paced_wait(poll_ms)) return false;
  }
  return true;
}
