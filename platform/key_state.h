#pragma once
// The asynchronous state of every key, as the system reports it to any reader.
#include <array>
#include <cstdint>

// One reading of key codes 1 to 255 (index 0 stays 0). Per key: negative when it is
// down now, 0 when it is up and was not pressed since the previous reading, positive
// when it is up but was pressed since then.
struct KeyStateSnapshot {
  std::array<int16_t, 256> readings{};

  // The reading of the key whose code is |code| modulo 256.
  int16_t of(int32_t code) const {
    uint32_t magnitude = code < 0 ? 0u - static_cast<uint32_t>(code) : static_cast<uint32_t>(code);
    return readings[magnitude & 0xFF];
  }
  bool down(int32_t code) const { return of(code) < 0; }
};

class KeyStateSource {
 public:
  virtual ~KeyStateSource() = default;
  // Reads the codes in ascending order into `snapshot`.
  virtual void read(KeyStateSnapshot& snapshot) = 0;
};
