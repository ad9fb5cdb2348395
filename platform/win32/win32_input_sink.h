#pragma once
#include "platform/input_sink.h"

// Injects into the desktop's input stream: whatever window the system routes it to
// receives it, normally the foreground window of another program.
class Win32InputSink : public InputSink {
 public:
  std::optional<ScreenPoint> cursor_position() const override;
  void mouse_event(uint32_t flags, int32_t dx, int32_t dy) override;
  void mouse_wheel(int32_t delta) override;
  void keybd_event(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) override;
  uint32_t map_virtual_key(uint32_t virtual_key) const override;
  void set_cursor_position(ScreenPoint position) override;
  bool send_keys(std::span<const KeyInput> keys) override;
  std::optional<KeyScan> key_for_char(char16_t c) const override;
};
