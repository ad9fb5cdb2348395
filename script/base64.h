#pragma once
// Base64 with the standard alphabet and '=' padding, as the image rows keep pixels.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base64 {
std::string encode(std::span<const uint8_t> bytes);
// Strict: length a multiple of 4, padding only at the end, no blanks, unused bits
// of the last character zero; anything else gives nothing.
std::optional<std::vector<uint8_t>> decode(std::string_view text);
}  // namespace Base64
