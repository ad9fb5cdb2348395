#pragma once
// A small picture held by value: pixels 0x00RRGGBB, rows from the top.
#include <cstddef>
#include <cstdint>
#include <vector>

struct RgbImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const RgbImage&) const = default;
};
