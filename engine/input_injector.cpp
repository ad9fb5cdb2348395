/*
 * Every operation goes straight to the sink, and each wait goes through the waiter, whose false
 * answer (a stop) ends the operation at that point. Absolute moves are scaled against the desktop
 * as it is at that call. Text is turned into UTF-16 and handed to the typist.
 */
#include "engine/input_injector.h"

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/typist.h"
#include "platform/codepage.h"
#include "script/step_codes.h"

namespace {

struct ButtonFlags {
  uint32_t down, up;
};

// Unknown button codes give nothing, so mouse_button returns before sending anything.
std::optional<ButtonFlags> flags_of(int32_t button) {
  switch (button) {
    case MouseButton::Left: return ButtonFlags{MouseFlags::LeftDown, MouseFlags::LeftUp};
    case MouseButton::Right: return ButtonFlags{MouseFlags::RightDown, MouseFlags::RightUp};
    case MouseButton::Middle: return ButtonFlags{MouseFlags::MiddleDown, MouseFlags::MiddleUp};
    default: return std::nullopt;
  }
}

// Pixels to the 0..65536 range of absolute moves. The system maps a value back to
// the pixel n * size / 65536 rounded down, so the value is rounded up: truncating
// would land one pixel short whenever the scaled value is not whole. Far-off
// coordinates saturate instead of overflowing; the system clamps them to the screen.
int32_t normalised(int32_t pixel, int32_t origin, int32_t size) {
  // Example: pixel 1 on a desktop 3 wide at origin 0 gives 65536 / 3 = 21845.33, rounded up to
  // 21846, which maps back to 21846 * 3 / 65536 = 1.00003, so pixel 1; truncating to 21845 would
  // map to 0.99998, so pixel 0.
  double n = std::ceil((static_cast<double>(pixel) - origin) * 65536.0 / size);
  constexpr double low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(n < low ? low : n > high ? high : n);
}

// At most `pixels` from `from` toward `target`, never past it.
int32_t toward(int32_t target, int32_t from, int32_t pixels) {
  int64_t gap = int64_t{target} - from;
  return static_cast<int32_t>(std::clamp<int64_t>(gap, -pixels, pixels));
}

}  // namespace

InputInjector::InputInjector(InputSink& sink, Waiter& waiter, const VirtualDesktop& desktop)
    : sink_(sink), waiter_(waiter), desktop_(desktop) {}

void InputInjector::mouse_button(int32_t button, int32_t action) {
  std::optional<ButtonFlags> b = flags_of(button);
  if (!b) return;
  // Down then up with no coordinates, so the click lands wherever the cursor already is.
  auto click = [&] {
    sink_.mouse_event(b->down, 0, 0);
    sink_.mouse_event(b->up, 0, 0);
  };
  switch (action) {
    case MouseAction::Click: click(); break;
    case MouseAction::DoubleClick: {
      click();
      // 100 ms apart for every button: well inside the system's double-click time.
      bool waited = waiter_.paced_wait(100);
      // A stop during the pause leaves only the first click sent.
      if (waited) click();
      break;
    }
    case MouseAction::Press: sink_.mouse_event(b->down, 0, 0); break;
    case MouseAction::Release: sink_.mouse_event(b->up, 0, 0); break;
    default: break;
  }
}

void InputInjector::mouse_wheel(int32_t notches) {
  constexpr int32_t wheel_delta = 120;
  // Clamping first bounds the loop and keeps std::abs within range; -3 sends three events of -120.
  int32_t n = std::clamp(notches, -max_wheel_notches, max_wheel_notches);
  for (int32_t i = 0; i < std::abs(n); ++i) sink_.mouse_wheel(n > 0 ? wheel_delta : -wheel_delta);
}

void InputInjector::move_cursor_absolute(int32_t x, int32_t y) {
  VirtualDesktop d = desktop_;
  // An empty or negative size would divide by zero in normalised, so the move is skipped.
  if (d.width <= 0 || d.height <= 0) return;
  sink_.mouse_event(MouseFlags::Move | MouseFlags::Absolute | MouseFlags::VirtualDesk, normalised(x, d.left, d.width),
                    normalised(y, d.top, d.height));
}

void InputInjector::key(int32_t key_code, uint32_t flags) {
  // The scan code and the key code are both cut to their low byte.
  auto scan = static_cast<uint8_t>(sink_.map_virtual_key(static_cast<uint32_t>(key_code)));
  sink_.keybd_event(static_cast<uint8_t>(key_code), scan, flags);
}

void InputInjector::key_event(int32_t key_code, int32_t action, bool extended) {
  uint32_t down = extended ? KeyFlags::ExtendedKey : 0;
  // The release keeps the extended flag of the press, so both name the same key.
  uint32_t up = down | KeyFlags::KeyUp;
  switch (action) {
    case KeyAction::Tap:
      key(key_code, down);
      key(key_code, up);
      break;
    case KeyAction::Down: key(key_code, down); break;
    case KeyAction::Up: key(key_code, up); break;
    default: break;
  }
}

void InputInjector::walk_cursor(int32_t x, int32_t y, int32_t step_pause_ms, int32_t step_pixels) {
  // A step of 0 would never move the cursor, so it is raised to 1.
  step_pixels = std::max(step_pixels, 1);
  std::optional<ScreenPoint> start = sink_.cursor_position();
  if (!start) return;
  sink_.set_cursor_position(*start);
  std::optional<ScreenPoint> moved_from;  // where the last moving step started
  for (;;) {
    std::optional<ScreenPoint> at = sink_.cursor_position();
    // The cursor still sitting where the last moving step began means that step went nowhere, for
    // example when the target lies past the screen's edge.
    if (!at || at == moved_from) return;
    // Example: from (0,0) toward (10,3) with steps of 4: (4,3), then (4,0), then (2,0), then
    // (0,0), which is the done step.
    int32_t dx = toward(x, at->x, step_pixels), dy = toward(y, at->y, step_pixels);
    std::optional<ScreenPoint> from = sink_.cursor_position();
    if (!from) return;
    sink_.set_cursor_position({from->x + dx, from->y + dy});
    bool done = dx == 0 && dy == 0;
    moved_from = done ? std::nullopt : from;
    if (!waiter_.paced_wait(step_pause_ms)) return;
    waiter_.dispatch_pending_messages();
    // The done step still pauses and dispatches messages before returning.
    if (done) return;
  }
}

void InputInjector::type_text(std::string_view text) {
  type_keys(sink_, waiter_, codepage::to_utf16(text));
}
