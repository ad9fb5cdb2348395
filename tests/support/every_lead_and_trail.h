#pragma once
// Test text that holds every lead byte and every trail byte of code page 936, each in
// a defined character.
#include <string>

inline std::string every_lead_and_trail() {
  std::string out;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    int trail = (lead >= 0xA1 && lead <= 0xA9) || (lead >= 0xB0 && lead <= 0xF7) ? 0xA1 : 0x40;
    if (lead == 0xA9) trail = 0xA4;
    out += static_cast<char>(lead);
    out += static_cast<char>(trail);
  }
  for (int trail = 0x40; trail <= 0xFE; ++trail) {
    if (trail == 0x7F) continue;
    out += '\x81';
    out += static_cast<char>(trail);
  }
  return out;
}
