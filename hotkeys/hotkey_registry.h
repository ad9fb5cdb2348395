#pragma once
// Global hotkeys without the system's hotkey registration: a table of key
// combinations, scanned on a periodic tick against one reading of every key's
// asynchronous state, firing each combination once per press of its main key.
//
// Threads: registration, unregistration, the scan and release all run on the GUI
// thread (the tick is delivered there). A callback runs inside the scan when its
// entry asks for a direct call, otherwise on a new thread per firing.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/detached_threads.h"
#include "platform/key_state.h"
#include "platform/periodic_tick.h"

// Receives the id of the entry that fired.
using HotkeyCallback = std::function<void(intptr_t id)>;

enum class HotkeyState : uint8_t { Idle = 0, Held = 1, Released = 2, Fired = 88 };

struct HotkeyEntry {
  int32_t id = 0;  // 1000000 + the 1-based slot while active, 0 while inactive
  HotkeyCallback callback;
  int32_t key_code = 0;   // positive: fires on the press; negative: on the release
  int32_t modifiers = 0;  // the ModifierMask that must be held, exactly
  int32_t extra_key = 0;  // 0, or a key code (or its negative) that must be down
  HotkeyState state = HotkeyState::Idle;
  bool direct_call = false;
};

class HotkeyRegistry {
 public:
  static constexpr int32_t first_id = 1000001;
  static constexpr int32_t default_period_ms = 10;

  // Nothing is read, ticked or started until the first registration.
  HotkeyRegistry(KeyStateSource& keys, PeriodicTick& tick, DetachedThreads& threads);
  HotkeyRegistry(const HotkeyRegistry&) = delete;
  HotkeyRegistry& operator=(const HotkeyRegistry&) = delete;

  // The entry's id, or 0 when the key code's low byte is 0. The same key code,
  // modifiers and extra key reuse their entry (re-activating it with its old id) and
  // get the new callback. The first registration starts the tick with `period_ms`
  // (10 ms when not positive); later periods change nothing.
  int32_t register_hotkey(HotkeyCallback callback, int32_t key_code, int32_t modifiers = 0, int32_t extra_key = 0,
                          int32_t period_ms = 0, bool direct_call = false);
  // Deactivates the entry with that id, or every entry for id 0 (true then, even on
  // an empty table); false when no entry has the id.
  bool unregister_hotkey(int32_t id);
  // One scan: one snapshot, then every active entry in slot order.
  void on_tick();
  // While held, the scans go on as ever (a press made meanwhile is spent), but no
  // callback runs: the keys belong to a window of the program's that captures them.
  void hold_fire(bool held) { fire_held_ = held; }
  // At exit: every entry goes. A later tick finds nothing to scan.
  void release();

  // The table, for inspection.
  const std::vector<HotkeyEntry>& entries() const { return entries_; }

 private:
  void scan(HotkeyEntry& entry, const KeyStateSnapshot& keys, int32_t modifiers);
  void fire(const HotkeyEntry& entry);

  KeyStateSource& keys_;
  PeriodicTick& tick_;
  DetachedThreads& threads_;
  std::vector<HotkeyEntry> entries_;
  bool fire_held_ = false;
};
