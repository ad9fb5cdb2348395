#pragma once
// The asynchronous state of every key, as the system reports it to any reader.
#include <array>
#include <bitset>
#include <cstdint>

// One reading of key codes 1 to 255 (index 0 stays 0). Per key: negative when it is
// down now, 0 when it is up and was not pressed since the previous reading, positive
// when it is up but was pressed since then.
struct KeyStateSnapshot {
  std::array<int16_t, 256> readings{};

  // Where the key whose code is |code| modulo 256 is read.
  static size_t index_of(int32_t code) {
    uint32_t magnitude = code < 0 ? 0u - static_cast<uint32_t>(code) : static_cast<uint32_t>(code);
    return magnitude & 0xFF;
  }
  int16_t of(int32_t code) const { return readings[index_of(code)]; }
  bool down(int32_t code) const { return of(code) < 0; }
};

// A set of key codes, by code.
using KeySet = std::bitset<256>;

class KeyStateSource {
 public:
  virtual ~KeyStateSource() = default;
  // Reads the keys of `keys` in ascending order into `snapshot`; the others read 0.
  virtual void read(const KeySet& keys, KeyStateSnapshot& snapshot) = 0;
};
