/*
 * Keeps the person's key state from hooked key events and serves it as system-style readings.
 * on_key, fed by follow, records downs and presses under mutex_; read, under the same lock, drops
 * stale downs, reports the asked keys, folds modifier sides into the generic key and clears every
 * pressed flag.
 */
#include "hotkeys/person_key_state.h"

#include <algorithm>

#include "hotkeys/modifier_mask.h"

namespace {

// The sided codes behind each generic modifier key.
struct Sides {
  int32_t generic;
  size_t left, right;
};
constexpr Sides sided[] = {
    {ModifierKeys::Shift, 160, 161}, {ModifierKeys::Ctrl, 162, 163}, {ModifierKeys::Alt, 164, 165}};

constexpr int16_t down_reading = -32768, pressed_reading = 1;

}  // namespace

bool PersonKeyState::follow(InputHook& hook) {
  return hook.start([this](const HookedInput& input) {
    using Kind = HookedInput::Kind;
    if (input.kind == Kind::KeyDown || input.kind == Kind::KeyUp)
      on_key(input.code, input.kind == Kind::KeyDown, input.own_injection);
  });
}

void PersonKeyState::on_key(int32_t code, bool down, bool own) {
  if (own) return;
  bool new_press = false;
  {
    std::lock_guard lock(mutex_);
    Key& key = keys_[KeyStateSnapshot::index_of(code)];
    // A repeated key-down while the key is held is no new press, so the listener hears a held key
    // once.
    new_press = down && !key.down;
    if (down) {
      key.down = true;
      key.pressed = true;
    } else {
      key.down = false;
    }
    key.up_in_system = 0;
  }
  // Called after the lock is released, so a listener that reads this state does not block on
  // mutex_.
  if (new_press && on_press_) on_press_(code);
}

int16_t PersonKeyState::reading(size_t code) const {
  if (keys_[code].down) return down_reading;
  return keys_[code].pressed ? pressed_reading : int16_t{0};
}

void PersonKeyState::let_go_of_stale_keys() {
  KeySet held;
  for (size_t code = 1; code < keys_.size(); ++code) held[code] = keys_[code].down;
  if (held.none()) return;
  KeyStateSnapshot system;
  system_.read(held, system);
  for (size_t code = 1; code < keys_.size(); ++code) {
    if (!held[code]) continue;
    Key& key = keys_[code];
    // Each up reading from the system adds one to the count; a down reading restarts it.
    key.up_in_system = system.readings[code] < 0 ? 0 : key.up_in_system + 1;
    if (key.up_in_system >= stale_reads) key = {};
  }
}

void PersonKeyState::read(const KeySet& keys, KeyStateSnapshot& snapshot) {
  snapshot.readings.fill(0);
  std::lock_guard lock(mutex_);
  let_go_of_stale_keys();
  for (size_t code = 1; code < keys.size(); ++code) {
    if (keys[code]) snapshot.readings[code] = reading(code);
  }
  for (const Sides& s : sided) {
    auto generic = static_cast<size_t>(s.generic);
    if (!keys[generic]) continue;
    // Down on either side is down; otherwise pressed on any is pressed.
    const int16_t sides = std::min({reading(generic), reading(s.left), reading(s.right)});
    snapshot.readings[generic] = sides < 0 ? sides : std::max({reading(generic), reading(s.left), reading(s.right)});
  }
  for (Key& key : keys_) key.pressed = false;
}
