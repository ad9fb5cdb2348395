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
  auto rarest = [&](auto&& allowed, int32_t from_y = 0, int32_t to_y = -1) {
    std::optional<Anchor> best;
    int32_t best_count = 0;
    for (int32_t y = from_y; y < (to_y < 0 ? image.height : to_y); ++y) {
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
  for (int32_t y = 0; y < image.height; ++y) row_anchors_.push_back(*rarest([](uint32_t) { return true; }, y, y + 1));
}

// In two steps: a mark per pixel, computed without a branch so that the compiler
// does several pixels at once, then a look for marks eight at a time.
void ImageFinder::scan_row(const uint32_t* row, int32_t from, int32_t to, uint32_t colour, std::vector<uint8_t>& marks,
                           std::vector<int32_t>& hits) const {
  const int32_t count = to - from;
  marks.resize(static_cast<size_t>(count) + 8);
  const uint32_t t = static_cast<uint32_t>(tolerance_), span = 2 * t;
  const uint32_t r = colour >> 16 & 0xFF, g = colour >> 8 & 0xFF, b = colour & 0xFF;
  const uint32_t* p = row + from;
  uint8_t* m = marks.data();
  if (t == 0) {
    for (int32_t i = 0; i < count; ++i) m[i] = static_cast<uint8_t>((p[i] & rgb_mask) == colour);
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

bool ImageFinder::row_matches(const uint32_t* screen_row, int32_t image_row) const {
  const uint32_t* t = image_.pixels.data() + static_cast<size_t>(image_row) * image_.width;
  for (int32_t i = 0; i < image_.width; ++i)
    if (!colours_match(screen_row[i], t[i], tolerance_)) return false;
  return true;
}

bool ImageFinder::matches_at(const PixelView& screen, int32_t x, int32_t y) const {
  if (!colours_match(screen.row(y + second_.y)[x + second_.x], second_.colour, tolerance_)) return false;
  for (int32_t j = 0; j < image_.height; ++j)
    if (!row_matches(screen.row(y + j) + x, j)) return false;
  return true;
}

// A place is named at the first read row it crosses, the image's row j < step there,
// so that a place crossing several read rows is named once.
bool ImageFinder::places_from_rows(const PixelView& rows, int32_t step, int32_t screen_height, size_t limit,
                                   std::vector<ImageMatch>& places) const {
  places.clear();
  const int32_t places_x = rows.width - image_.width + 1;
  const int32_t last_y = screen_height - image_.height;
  std::vector<uint8_t> marks;
  std::vector<int32_t> hits;
  for (int32_t k = 0; k < rows.height && places_x > 0; ++k) {
    const uint32_t* row = rows.row(k);
    for (int32_t j = 0; j < std::min(step, image_.height); ++j) {
      const int32_t y = k * step - j;
      if (y < 0 || y > last_y) continue;
      const Anchor& a = row_anchors_[static_cast<size_t>(j)];
      hits.clear();
      scan_row(row, a.x, a.x + places_x, a.colour, marks, hits);
      for (int32_t hit : hits) {
        const int32_t x = hit - a.x;
        if (!row_matches(row + x, j)) continue;
        if (places.size() == limit) return false;
        places.push_back({x, y});
      }
    }
  }
  std::sort(places.begin(), places.end(), [](ImageMatch a, ImageMatch b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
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
    scan_row(screen.row(y + first_.y), first_.x, first_.x + places_x, first_.colour, marks, hits);
    for (int32_t hit : hits) {
      const int32_t x = hit - first_.x;
      if (matches_at(screen, x, y)) return ImageMatch{x, y};
    }
  }
  return std::nullopt;
}
