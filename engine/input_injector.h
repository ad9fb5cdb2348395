#pragma once
// Turns decoded steps into synthetic input for the whole desktop: button events at the
// cursor, absolute moves, key events with their scan codes, a pixel walk and typed
// text. Keeps no state; a wait inside an operation that the stop signal cuts short
// ends the operation there.
#include <cstdint>
#include <string_view>

#include "platform/input_sink.h"
#include "platform/virtual_desktop.h"
#include "platform/waiter.h"

class InputInjector {
 public:
  // `desktop` is read at every absolute move; the owner sets it once at start-up.
  InputInjector(InputSink& sink, Waiter& waiter, const VirtualDesktop& desktop);

  // MouseButton and MouseAction codes; any other code, 0 included, sends nothing.
  void mouse_button(int32_t button, int32_t action);
  // Notches of the wheel at the cursor, one event each, positive away from the person;
  // beyond max_wheel_notches either way sends that many.
  void mouse_wheel(int32_t notches);
  static constexpr int32_t max_wheel_notches = 1000;
  // Screen pixels, scaled over the virtual desktop so that the cursor lands on them.
  void move_cursor_absolute(int32_t x, int32_t y);
  // Only the low byte of the key code reaches the system; a KeyAction code.
  void key_event(int32_t key_code, int32_t action, bool extended);
  // Up to `step_pixels` per step on both axes, with a pause after each step; ends on
  // the target, or when a step leaves the cursor where it was (a target off the screen).
  void walk_cursor(int32_t x, int32_t y, int32_t step_pause_ms, int32_t step_pixels = 1);
  // The text as written, code page 936, in the key syntax (key_syntax.h): characters
  // type themselves, braces name keys and code points, line breaks and tabs press
  // Enter and Tab, and keys that our input holds apply (see typist.h).
  void type_text(std::string_view text);

 private:
  void key(int32_t key_code, uint32_t flags);

  InputSink& sink_;
  Waiter& waiter_;
  const VirtualDesktop& desktop_;
};
