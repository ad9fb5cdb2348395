#pragma once
// The keys as the person's keyboard makes them, kept from the system's key events
// (a low-level hook) rather than from the shared key state, from which the program's
// own input cannot be told apart: events the program sent are left out, so a key a
// run holds, taps or left held reads as the person has it. Readings mean what the
// system's do: a key pressed and released since the previous reading reads positive.
//
// A key-up that never arrives (the person let go over a window the hook cannot see,
// or the hook lapsed meanwhile) would keep the key down for good: a key this state
// holds down that the system has read as up for `stale_reads` readings in a row is
// let go.
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/input_hook.h"
#include "platform/key_state.h"

class PersonKeyState : public KeyStateSource {
 public:
  static constexpr int stale_reads = 25;  // half a second at the hotkeys' 20 ms

  explicit PersonKeyState(KeyStateSource& system) : system_(system) {}

  // Told of each key the person presses (once however long it is held), as the event
  // arrives, on the thread that delivers it. Set before `follow`.
  void on_press(std::function<void(int32_t code)> listener) { on_press_ = std::move(listener); }

  // Starts `hook` feeding this state with its key events; false when it cannot be
  // installed. Stop the hook before this state goes.
  bool follow(InputHook& hook);
  // One key event, as the system delivered it; `own` when the program's input sent
  // it. Any thread.
  void on_key(int32_t code, bool down, bool own);
  // One reader: the hotkey scan. Left and right modifier keys read as the generic key too.
  void read(const KeySet& keys, KeyStateSnapshot& snapshot) override;

 private:
  struct Key {
    bool down = false;
    bool pressed = false;  // went down since the previous reading
    int up_in_system = 0;  // readings in a row that the system had it up while down here
  };
  void let_go_of_stale_keys();
  int16_t reading(size_t code) const;

  KeyStateSource& system_;
  std::function<void(int32_t code)> on_press_;
  std::mutex mutex_;
  std::array<Key, 256> keys_{};
};
