#pragma once
// The one way out for injected input: every mouse and key event of a run passes
// through here, so that tests can record it and run control can see what is held.
// The flag values are the system's own; callable from any thread.
#include <cstdint>
#include <span>

#include "platform/cursor_reader.h"

namespace MouseFlags {
inline constexpr uint32_t Move = 0x0001;
inline constexpr uint32_t LeftDown = 0x0002;
inline constexpr uint32_t LeftUp = 0x0004;
inline constexpr uint32_t RightDown = 0x0008;
inline constexpr uint32_t RightUp = 0x0010;
inline constexpr uint32_t MiddleDown = 0x0020;
inline constexpr uint32_t MiddleUp = 0x0040;
inline constexpr uint32_t VirtualDesk = 0x4000;
inline constexpr uint32_t Absolute = 0x8000;
}  // namespace MouseFlags

namespace KeyFlags {
inline constexpr uint32_t ExtendedKey = 0x0001;
inline constexpr uint32_t KeyUp = 0x0002;
// `scan` carries a UTF-16 unit and `virtual_key` is 0.
inline constexpr uint32_t Unicode = 0x0004;
}  // namespace KeyFlags

// One keyboard event of a typed sequence.
struct KeyInput {
  uint16_t virtual_key = 0;
  uint16_t scan = 0;
  uint32_t flags = 0;
  bool operator==(const KeyInput&) const = default;
};

class InputSink : public CursorReader {
 public:
  // Button events carry dx = dy = 0 and happen wherever the cursor is.
  virtual void mouse_event(uint32_t flags, int32_t dx, int32_t dy) = 0;
  virtual void keybd_event(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) = 0;
  // The scan code of a virtual-key code; 0 when there is none.
  virtual uint32_t map_virtual_key(uint32_t virtual_key) const = 0;
  // The system keeps the cursor on the screen.
  virtual void set_cursor_position(ScreenPoint position) = 0;
  // Typed keys, handed over in one piece so that no other input comes in between.
  virtual void send_keys(std::span<const KeyInput> keys) = 0;
};
