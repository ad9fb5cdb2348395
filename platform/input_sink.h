#pragma once
// The one way out for injected input: every mouse and key event of a run passes
// through here, so that tests can record it and run control can see what is held.
// The flag values are the system's own; callable from any thread.
#include <bitset>
#include <cstdint>
#include <optional>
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

// The key of the keyboard layout that types a character, and the modifiers it needs
// (bits as the system gives them: Shift 1, Ctrl 2, Alt 4).
namespace KeyScanShift {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace KeyScanShift
struct KeyScan {
  uint8_t virtual_key = 0;
  int shift_state = 0;
  bool operator==(const KeyScan&) const = default;
};

class InputSink : public CursorReader {
 public:
  // Button events carry dx = dy = 0 and happen wherever the cursor is.
  virtual void mouse_event(uint32_t flags, int32_t dx, int32_t dy) = 0;
  // One turn of the wheel at the cursor, in WHEEL_DELTA units (120 a notch).
  virtual void mouse_wheel(int32_t delta) = 0;
  virtual void keybd_event(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) = 0;
  // The scan code of a virtual-key code; 0 when there is none.
  virtual uint32_t map_virtual_key(uint32_t virtual_key) const = 0;
  // The system keeps the cursor on the screen.
  virtual void set_cursor_position(ScreenPoint position) = 0;
  // Typed keys, handed over in one piece so that no other input comes in between.
  // False when the piece was refused (its run has been stopped): nothing more of
  // that text should follow.
  virtual bool send_keys(std::span<const KeyInput> keys) = 0;
  // The current keyboard layout's key for a character; nothing when it has none.
  virtual std::optional<KeyScan> key_for_char(char16_t c) const = 0;
  // The keys that input sent through this sink holds down; none for a sink that
  // keeps no account of them.
  virtual std::bitset<256> held_keys() const { return {}; }
};
