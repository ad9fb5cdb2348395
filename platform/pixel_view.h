#pragma once
// A rectangle of pixels in memory, rows from the top. A pixel is a 32-bit word
// 0x··RRGGBB (the byte order of a 32-bpp bitmap: blue first); its top byte means
// nothing and is masked off wherever colours are compared.
#include <cstddef>
#include <cstdint>

inline constexpr uint32_t rgb_mask = 0x00FFFFFFu;

struct PixelView {
  const uint32_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;  // pixels from the start of one row to the next

  const uint32_t* row(int32_t y) const { return pixels + static_cast<ptrdiff_t>(y) * stride; }
  uint32_t rgb(int32_t x, int32_t y) const { return row(y)[x] & rgb_mask; }
};
