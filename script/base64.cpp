/*
 * Encodes bytes three at a time into four alphabet characters, padding the last group with '='.
 * Decodes strictly through a 256-entry lookup table, rejecting bad lengths, foreign characters and
 * nonzero unused bits. An empty input gives an empty result either way.
 */
#include "script/base64.h"

#include <array>

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t not_base64 = -1;

// Each alphabet byte maps to its index (0–63); every other byte, including '=', maps to -1.
constexpr std::array<int8_t, 256> make_values() {
  std::array<int8_t, 256> values{};
  values.fill(not_base64);
  for (size_t i = 0; i < alphabet.size(); ++i) values[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
  return values;
}
constexpr std::array<int8_t, 256> values = make_values();

}  // namespace

namespace Base64 {

std::string encode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // For example, "Man" (0x4D 0x61 0x6E) gives the 24 bits 0x4D616E, and its four 6-bit groups
    // encode as "TWFu".
    const uint32_t v = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    for (int shift : {18, 12, 6, 0}) out += alphabet[(v >> shift) & 63];
  }
  const size_t left = bytes.size() - i;
  if (left > 0) {
    // With one byte left only 12 bits are used, so "M" encodes as "TQ=="; with two left, the third
    // character is a digit instead of '='.
    const uint32_t v = bytes[i] << 16 | (left == 2 ? bytes[i + 1] << 8 : 0);
    out += alphabet[v >> 18];
    out += alphabet[(v >> 12) & 63];
    out += left == 2 ? alphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  const size_t digits = text.size() - padding;
  uint32_t v = 0;
  for (size_t i = 0; i < digits; ++i) {
    const int8_t d = values[static_cast<uint8_t>(text[i])];
    if (d == not_base64) return std::nullopt;
    v = v << 6 | static_cast<uint32_t>(d);
    if (i % 4 == 3) {
      out.push_back(static_cast<uint8_t>(v >> 16));
      out.push_back(static_cast<uint8_t>(v >> 8));
      out.push_back(static_cast<uint8_t>(v));
      v = 0;
    }
  }
  if (padding == 2) {
    // With two '=', the two digits hold 12 bits, of which only the top 8 are data, so the low 4
    // must be zero.
    if (v & 0xF) return std::nullopt;
    out.push_back(static_cast<uint8_t>(v >> 4));
  } else if (padding == 1) {
    // With one '=', the three digits hold 18 bits, of which the top 16 are data, so the low 2 must
    // be zero.
    if (v & 0x3) return std::nullopt;
    out.push_back(static_cast<uint8_t>(v >> 10));
    out.push_back(static_cast<uint8_t>(v >> 2));
  }
  return out;
}

}  // namespace Base64
