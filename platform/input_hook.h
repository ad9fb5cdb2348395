#pragma once
// The person's mouse buttons and keys as the system sees them, anywhere on the
// desktop, for recording. Events reach the callback on the hook's own thread, in
// the order they happened.
#include <cstdint>
#include <functional>

#include "platform/cursor_reader.h"

struct HookedInput {
  enum class Kind { MouseDown, MouseUp, KeyDown, KeyUp, Wheel };
  Kind kind = Kind::KeyDown;
  // Mouse: 1 left, 2 right, 3 middle. Keys: the virtual-key code as the system
  // gives it (left and right modifier keys apart, keypad keys as themselves). Wheel:
  // the turn in WHEEL_DELTA units (120 a notch), positive away from the person.
  int32_t code = 0;
  ScreenPoint point;  // the cursor at a mouse or wheel event
  int64_t time_ms = 0;  // a steady clock; only differences count
  // Over one of the program's windows (mouse), or while one has the focus (keys).
  bool over_own_window = false;
  // Sent by the program's own runs.
  bool own_injection = false;
  bool operator==(const HookedInput&) const = default;
};

class InputHook {
 public:
  using OnInput = std::function<void(const HookedInput&)>;
  virtual ~InputHook() = default;
  // False when the hooks cannot be installed; nothing is then delivered.
  virtual bool start(OnInput on_input) = 0;
  // No event is delivered once this returns. Harmless when not started.
  virtual void stop() = 0;
};
