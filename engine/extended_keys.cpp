#include "engine/extended_keys.h"

bool is_extended_key(int32_t key_code) {
  switch (key_code) {
    case 33: case 34: case 35: case 36:  // PgUp, PgDn, End, Home
    case 37: case 38: case 39: case 40:  // the arrows
    case 45: case 46:                    // Ins, Del
    case 91: case 92: case 93:           // the Windows keys, the application key
    case 111: case 144:                  // the keypad's divide, Num Lock
      return true;
    default: return false;
  }
}
