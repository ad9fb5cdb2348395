#pragma once
// The elements of the rows that look at the screen, as stored in code lines: a
// position, a colour "#RRGGBB", an image size "WxH" with its pixels in base64 (red,
// green, blue per pixel, rows from the top), a tolerance and a timeout. Reading is
// strict: one malformed element and the row reads as nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rgb_image.h"

inline constexpr int32_t max_image_side = 256;
inline constexpr int32_t max_tolerance = 255;

struct ColourWaitFields {
  int32_t x = 0;
  int32_t y = 0;
  uint32_t colour = 0;  // 0x00RRGGBB
  int32_t tolerance = 0;
  int32_t timeout_ms = 0;  // 0: until the run is stopped
  bool operator==(const ColourWaitFields&) const = default;
};

struct ImageSearchFields {
  RgbImage image;
  int32_t tolerance = 0;
  int32_t timeout_ms = 0;
  bool operator==(const ImageSearchFields&) const = default;
};

namespace ScreenStepFields {

std::optional<ColourWaitFields> read_colour_wait(std::string_view x, std::string_view y, std::string_view colour,
                                                 std::string_view tolerance, std::string_view timeout);
std::optional<ImageSearchFields> read_image_search(std::string_view size, std::string_view pixels,
                                                   std::string_view tolerance, std::string_view timeout);

std::optional<uint32_t> read_colour(std::string_view text);
std::string colour_text(uint32_t colour);
std::string size_text(const RgbImage& image);
std::string pixels_text(const RgbImage& image);
// Each of red, green and blue differs by at most `tolerance` (the top byte of either
// is not looked at). Inline: the image search asks it for every candidate pixel.
inline bool colours_match(uint32_t a, uint32_t b, int32_t tolerance) {
  const auto t = static_cast<uint32_t>(tolerance);
  for (int shift : {0, 8, 16}) {
    // a - b + t wraps past 2t when a is more than t below b.
    if (((a >> shift) & 0xFF) - ((b >> shift) & 0xFF) + t > 2 * t) return false;
  }
  return true;
}

}  // namespace ScreenStepFields
