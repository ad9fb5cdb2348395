#include "platform/temporary_name.h"

std::string temporary_name(size_t length, uint64_t seed) {
  if (length == 0) length = 1;
  std::string name(length, '~');
  // A one-character name has room for a digit only.
  for (size_t i = length == 1 ? 0 : 1; i < length; ++i) {
    name[i] = "0123456789abcdef"[seed & 0xF];
    seed = seed >> 4 | seed << 60;  // rotated: a long name repeats the seed
  }
  return name;
}
