#pragma once
// Passes input on to the system's sink and remembers which keys and mouse buttons it
// has pressed and not yet released, so that a stopped run leaves nothing stuck.
// Callable from any thread.
#include <array>
#include <mutex>

#include "platform/input_sink.h"

class HeldInputTracker : public InputSink {
 public:
  explicit HeldInputTracker(InputSink& system);

  std::optional<ScreenPoint> cursor_position() const override;
  void mouse_event(uint32_t flags, int32_t dx, int32_t dy) override;
  void keybd_event(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) override;
  uint32_t map_virtual_key(uint32_t virtual_key) const override;
  void set_cursor_position(ScreenPoint position) override;
  void send_keys(std::span<const KeyInput> keys) override;

  // Sends an up event for every key and button still held, then forgets them.
  void release_all();
  // Forgets what is held without releasing it.
  void forget();

 private:
  enum class Key : uint8_t { Up, Down, DownExtended };
  void note_key(uint16_t virtual_key, uint32_t flags);

  InputSink& system_;
  std::mutex mutex_;
  std::array<Key, 256> keys_{};
  uint32_t buttons_ = 0;  // the down flags of the held buttons
};
