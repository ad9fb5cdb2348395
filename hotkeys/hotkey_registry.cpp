#include "hotkeys/hotkey_registry.h"

#include "hotkeys/modifier_mask.h"

HotkeyRegistry::HotkeyRegistry(KeyStateSource& keys, PeriodicTick& tick, DetachedThreads& threads)
    : keys_(keys), tick_(tick), threads_(threads) {}

int32_t HotkeyRegistry::register_hotkey(HotkeyCallback callback, int32_t key_code, int32_t modifiers,
                                        int32_t extra_key, int32_t period_ms, bool direct_call) {
  if (KeyStateSnapshot::index_of(key_code) == 0) return 0;
  for (size_t slot = 0; slot < entries_.size(); ++slot) {
    HotkeyEntry& entry = entries_[slot];
    if (entry.key_code != key_code || entry.modifiers != modifiers || entry.extra_key != extra_key) continue;
    entry.callback = std::move(callback);
    entry.direct_call = direct_call;
    if (entry.id == 0) entry.id = first_id + static_cast<int32_t>(slot);
    return entry.id;
  }
  const int32_t id = first_id + static_cast<int32_t>(entries_.size());
  entries_.push_back({id, std::move(callback), key_code, modifiers, extra_key, HotkeyState::Idle, direct_call});
  if (id == first_id) tick_.start(period_ms > 0 ? period_ms : default_period_ms, [this] { on_tick(); });
  return id;
}

bool HotkeyRegistry::unregister_hotkey(int32_t id) {
  if (id == 0) {
    for (HotkeyEntry& entry : entries_) entry.id = 0;
    return true;
  }
  for (HotkeyEntry& entry : entries_) {
    if (entry.id == id) {
      entry.id = 0;
      return true;
    }
  }
  return false;
}

void HotkeyRegistry::on_tick() {
  if (entries_.empty()) return;
  // Only the keys some active entry looks at: reading all 255 every tick costs a few
  // per cent of a core on some systems, for keys nobody asked about.
  KeySet wanted = ModifierMask::keys();
  for (const HotkeyEntry& entry : entries_) {
    if (entry.id == 0) continue;
    wanted.set(KeyStateSnapshot::index_of(entry.key_code));
    if (entry.extra_key != 0) wanted.set(KeyStateSnapshot::index_of(entry.extra_key));
  }
  KeyStateSnapshot keys;
  keys_.read(wanted, keys);
  const int32_t modifiers = ModifierMask::of(keys);
  // By index: a direct callback may register a hotkey, which can grow the table.
  for (size_t slot = 0; slot < entries_.size(); ++slot) {
    if (entries_[slot].id != 0) scan(entries_[slot], keys, modifiers);
  }
}

void HotkeyRegistry::scan(HotkeyEntry& entry, const KeyStateSnapshot& keys, int32_t modifiers) {
  const int16_t reading = keys.of(entry.key_code);
  if (reading == 0) {
    if (entry.state != HotkeyState::Held) {
      entry.state = HotkeyState::Idle;
      return;
    }
    entry.state = HotkeyState::Released;
  } else if (reading < 0) {
    if (entry.state == HotkeyState::Idle) entry.state = HotkeyState::Held;
    if (entry.key_code < 0) return;
  }
  if (entry.state == HotkeyState::Idle || entry.state == HotkeyState::Fired) return;
  // Latched before the tests, so that a press with the wrong modifiers is spent too.
  entry.state = HotkeyState::Fired;
  if (modifiers != entry.modifiers) return;
  if (entry.extra_key != 0 && !keys.down(entry.extra_key)) return;
  if (!fire_held_) fire(entry);
}

void HotkeyRegistry::fire(const HotkeyEntry& entry) {
  if (entry.direct_call) {
    // A copy: the callback may re-register its own entry and so replace itself.
    HotkeyCallback callback = entry.callback;
    callback(entry.id);
    return;
  }
  threads_.start([callback = entry.callback, id = entry.id] { callback(id); });
}

void HotkeyRegistry::release() {
  entries_.clear();
  entries_.shrink_to_fit();
}
