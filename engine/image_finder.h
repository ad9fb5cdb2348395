#pragma once
// Finds an image on a screen's pixels: the first place (topmost, then leftmost) where
// every pixel of the image lies within the tolerance in red, green and blue. The
// screen is not compared at every place: one rare pixel of the image picks the
// candidates, a second one of another colour sifts them, and only what passes both
// is compared whole. It can also name the places where a match may lie from a few
// rows of the screen, so that only those rows and places need copying.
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

  // From every `step`-th row of a screen `screen_height` rows high (row i of `rows` is
  // the screen's row i * step; step from 1 to the image's height, so that every place
  // crosses one): the places where the image's row lying on a read row matches it
  // whole, topmost then leftmost. Every match of the screen is among them. False,
  // with `places` incomplete, when there are more than `limit`.
  bool places_from_rows(const PixelView& rows, int32_t step, int32_t screen_height, size_t limit,
                        std::vector<ImageMatch>& places) const;
  // Whether the image matches at the view's top left.
  bool matches(const PixelView& place) const { return matches_at(place, 0, 0); }

 private:
  struct Anchor {
    int32_t x = 0;
    int32_t y = 0;
    uint32_t colour = 0;
  };

  bool matches_at(const PixelView& screen, int32_t x, int32_t y) const;
  bool row_matches(const uint32_t* screen_row, int32_t image_row) const;
  // The places in [from, to) of the row whose pixel matches the colour.
  void scan_row(const uint32_t* row, int32_t from, int32_t to, uint32_t colour, std::vector<uint8_t>& marks,
                std::vector<int32_t>& hits) const;

  const RgbImage& image_;
  int32_t tolerance_;
  Anchor first_;
  Anchor second_;
  // Of each row of the image, its rarest pixel.
  std::vector<Anchor> row_anchors_;
};
