#pragma once
// Finds an image on a screen's pixels: the first place (topmost, then leftmost) where
// every pixel of the image lies within the tolerance in red, green and blue. The
// screen is not compared at every place: one rare pixel of the image picks the
// candidates, a second one of another colour sifts them, and only what passes both
// is compared whole.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/pixel_view.h"
#include "platform/rgb_image.h"

struct ImageMatch {
  int32_t x = 0;  // the image's top left corner in the view
  int32_t y = 0;
  bool operator==(const ImageMatch&) const = default;
};

class ImageFinder {
 public:
  // `image` must outlive the finder and hold at least one pixel.
  ImageFinder(const RgbImage& image, int32_t tolerance);

  // `go_on` is asked once per row of candidates; false gives up with nothing.
  std::optional<ImageMatch> find(const PixelView& screen, const std::function<bool()>& go_on = {}) const;

 private:
  struct Anchor {
    int32_t x = 0;
    int32_t y = 0;
    uint32_t colour = 0;
  };

  bool matches_at(const PixelView& screen, int32_t x, int32_t y) const;
  // The places in [from, to) of the row whose pixel matches the first anchor.
  void scan_row(const uint32_t* row, int32_t from, int32_t to, std::vector<uint8_t>& marks,
                std::vector<int32_t>& hits) const;

  const RgbImage& image_;
  int32_t tolerance_;
  Anchor first_;
  Anchor second_;
};
