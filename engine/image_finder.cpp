#include "engine/image_finder.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "script/screen_step_fields.h"

using ScreenStepFields::colours_match;

// The first anchor is a pixel of the image's rarest colour: on a screen, the common
// colours of an image (its background) are the common ones around it too. The
// second is the rarest colour that the first does not match, so that a place
// matching the first in a run of one colour fails at once on the second.
ImageFinder::ImageFinder(const RgbImage& image, int32_t tolerance) : image_(image), tolerance_(tolerance) {
  std::unordered_map<uint32_t, int32_t> counts;
  for (uint32_t p : image.pixels) ++counts[p];
  auto rarest = [&](auto&& allowed) {
    std::optional<Anchor> best;
    int32_t best_count = 0;
    for (int32_t y = 0; y < image.height; ++y) {
      for (int32_t x = 0; x < image.width; ++x) {
        const uint32_t c = image.at(x, y);
        if (!allowed(c)) continue;
        const int32_t n = counts[c];
        if (!best || n < best_count) {
          best = Anchor{x, y, c};
          best_count = n;
        }
      }
    }
    return best;
  };
  first_ = *rarest([](uint32_t) { return true; });
  auto other = rarest([&](uint32_t c) { return !colours_match(c, first_.colour, tolerance); });
  // An image of one colour (within the tolerance): its opposite corner.
  second_ = other ? *other : Anchor{image.width - 1, image.height - 1, image.at(image.width - 1, image.height - 1)};
}

// In two steps: a mark per pixel, computed without a branch so that the compiler
// does several pixels at once, then a look for marks eight at a time.
void ImageFinder::scan_row(const uint32_t* row, int32_t from, int32_t to, std::vector<uint8_t>& marks,
                           std::vector<int32_t>& hits) const {
  const int32_t count = to - from;
  marks.resize(static_cast<size_t>(count) + 8);
  const uint32_t t = static_cast<uint32_t>(tolerance_), span = 2 * t;
  const uint32_t r = first_.colour >> 16 & 0xFF, g = first_.colour >> 8 & 0xFF, b = first_.colour & 0xFF;
  const uint32_t* p = row + from;
  uint8_t* m = marks.data();
  if (t == 0) {
    for (int32_t i = 0; i < count; ++i) m[i] = static_cast<uint8_t>((p[i] & rgb_mask) == first_.colour);
  } else {
    for (int32_t i = 0; i < count; ++i) {
      const uint32_t dr = (p[i] >> 16 & 0xFF) - r + t, dg = (p[i] >> 8 & 0xFF) - g + t, db = (p[i] & 0xFF) - b + t;
      m[i] = static_cast<uint8_t>((dr <= span) & (dg <= span) & (db <= span));
    }
  }
  std::fill(m + count, m + count + 8, uint8_t{0});
  for (int32_t i = 0; i < count; i += 8) {
    uint64_t eight;
    std::memcpy(&eight, m + i, sizeof eight);
    if (eight == 0) continue;
    for (int32_t j = i; j < i + 8 && j < count; ++j)
      if (m[j]) hits.push_back(from + j);
  }
}

bool ImageFinder::matches_at(const PixelView& screen, int32_t x, int32_t y) const {
  if (!colours_match(screen.row(y + second_.y)[x + second_.x], second_.colour, tolerance_)) return false;
  for (int32_t j = 0; j < image_.height; ++j) {
    const uint32_t* s = screen.row(y + j) + x;
    const uint32_t* t = image_.pixels.data() + static_cast<size_t>(j) * image_.width;
    for (int32_t i = 0; i < image_.width; ++i)
      if (!colours_match(s[i], t[i], tolerance_)) return false;
  }
  return true;
}

std::optional<ImageMatch> ImageFinder::find(const PixelView& screen, const std::function<bool()>& go_on) const {
  const int32_t places_x = screen.width - image_.width + 1;
  const int32_t places_y = screen.height - image_.height + 1;
  if (places_x <= 0 || places_y <= 0) return std::nullopt;
  std::vector<uint8_t> marks;
  std::vector<int32_t> hits;
  for (int32_t y = 0; y < places_y; ++y) {
    if (go_on && !go_on()) return std::nullopt;
    hits.clear();
    scan_row(screen.row(y + first_.y), first_.x, first_.x + places_x, marks, hits);
    for (int32_t hit : hits) {
      const int32_t x = hit - first_.x;
      if (matches_at(screen, x, y)) return ImageMatch{x, y};
    }
  }
  return std::nullopt;
}
