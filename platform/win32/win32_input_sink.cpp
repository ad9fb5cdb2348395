/*
 * Forwards each call of the input sink to the Win32 input functions (mouse_event, keybd_event,
 * SendInput) and to the cursor and keyboard-layout queries. Flags are passed through unchanged.
 * Every injected event carries own_input_marker as its extra info.
 */
#include "platform/win32/win32_input_sink.h"

#include <windows.h>

#include <vector>

#include "platform/win32/own_input_marker.h"

// The portable flag values reach the system unconverted, so each must equal its Win32 bit; any
// mismatch stops the build here.
static_assert(MouseFlags::Move == MOUSEEVENTF_MOVE && MouseFlags::LeftDown == MOUSEEVENTF_LEFTDOWN &&
              MouseFlags::LeftUp == MOUSEEVENTF_LEFTUP && MouseFlags::RightDown == MOUSEEVENTF_RIGHTDOWN &&
              MouseFlags::RightUp == MOUSEEVENTF_RIGHTUP && MouseFlags::MiddleDown == MOUSEEVENTF_MIDDLEDOWN &&
              MouseFlags::MiddleUp == MOUSEEVENTF_MIDDLEUP && MouseFlags::VirtualDesk == MOUSEEVENTF_VIRTUALDESK &&
              MouseFlags::Absolute == MOUSEEVENTF_ABSOLUTE);
static_assert(KeyFlags::ExtendedKey == KEYEVENTF_EXTENDEDKEY && KeyFlags::KeyUp == KEYEVENTF_KEYUP &&
              KeyFlags::Unicode == KEYEVENTF_UNICODE);

std::optional<ScreenPoint> Win32InputSink::cursor_position() const {
  POINT p;
  if (!GetCursorPos(&p)) return std::nullopt;
  return ScreenPoint{p.x, p.y};
}

// The DWORD casts keep the bit pattern, so a relative move of -5 reaches the system as the same
// signed value.
void Win32InputSink::mouse_event(uint32_t flags, int32_t dx, int32_t dy) {
  ::mouse_event(flags, static_cast<DWORD>(dx), static_cast<DWORD>(dy), 0, own_input_marker);
}

// The wheel amount travels in the mouse-data argument; a negative delta such as -120 keeps its
// sign through the cast.
void Win32InputSink::mouse_wheel(int32_t delta) {
  ::mouse_event(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(delta), own_input_marker);
}

void Win32InputSink::keybd_event(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) {
  ::keybd_event(virtual_key, scan_code, flags, own_input_marker);
}

// MAPVK_VK_TO_VSC gives the scan code of the key, or 0 when the layout has none for it.
uint32_t Win32InputSink::map_virtual_key(uint32_t virtual_key) const {
  return MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC);
}

void Win32InputSink::set_cursor_position(ScreenPoint position) { SetCursorPos(position.x, position.y); }

// All keys go to SendInput as one batch. An empty span sends nothing. The result is true whatever
// SendInput reports.
bool Win32InputSink::send_keys(std::span<const KeyInput> keys) {
  std::vector<INPUT> inputs(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    inputs[i].type = INPUT_KEYBOARD;
    inputs[i].ki.wVk = keys[i].virtual_key;
    inputs[i].ki.wScan = keys[i].scan;
    inputs[i].ki.dwFlags = keys[i].flags;
    inputs[i].ki.dwExtraInfo = own_input_marker;
  }
  if (!inputs.empty()) SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  return true;
}

std::optional<KeyScan> Win32InputSink::key_for_char(char16_t c) const {
  SHORT scan = VkKeyScanW(static_cast<WCHAR>(c));
  if (scan == -1) return std::nullopt;
  // VkKeyScanW packs the virtual key in the low byte and the shift state in the high byte. For
  // example, 0x0141 gives key 0x41 with state 1 (Shift). The mask drops the sign extension of the
  // SHORT shift.
  return KeyScan{static_cast<uint8_t>(scan & 0xFF), (scan >> 8) & 0xFF};
}
