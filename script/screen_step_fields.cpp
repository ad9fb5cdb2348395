/*
 * Reads and writes the text elements of the colour-wait and image-search rows. Each reader parses
 * every element and returns nothing if any one of them fails. Colours go through hex_value digit
 * by digit and sizes through read_side. The pixels are length-checked before base64 decoding and
 * then packed into 0x00RRGGBB values. The writers colour_text, size_text and pixels_text produce
 * exactly the forms the readers accept.
 */
#include "script/screen_step_fields.h"

#include <limits>

#include "script/base64.h"
#include "script/strict_integer.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A side must be a plain positive number up to max_image_side: a leading '-' or '0' is refused
// before the strict read, so "016" and "0" fail while "16" gives 16.
std::optional<int32_t> read_side(std::string_view text) {
  if (text.empty() || text[0] == '-' || text[0] == '0') return std::nullopt;
  return read_strict_integer(text, 1, max_image_side);
}

constexpr int64_t int32_low = std::numeric_limits<int32_t>::min();
constexpr int64_t int32_high = std::numeric_limits<int32_t>::max();

// The value of one hex digit in either case, or -1, which read_colour takes as a malformed colour.
int hex_value(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

namespace ScreenStepFields {

std::optional<uint32_t> read_colour(std::string_view text) {
  // Needs '#' and exactly six hex digits; each digit shifts the value four bits left, so "#12ab34"
  // gives 0x12AB34 and the top byte stays zero.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint32_t colour = 0;
  for (char c : text.substr(1)) {
    const int v = hex_value(c);
    if (v < 0) return std::nullopt;
    colour = colour << 4 | static_cast<uint32_t>(v);
  }
  return colour;
}

std::string colour_text(uint32_t colour) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  std::string text = "#";
  // Shifts 20, 16, ... 0 print the low 24 bits as six upper-case digits, so the top byte is
  // dropped: 0xFF12AB34 and 0x12AB34 both give "#12AB34".
  for (int shift = 20; shift >= 0; shift -= 4) text += digits[(colour >> shift) & 0xF];
  return text;
}

std::string size_text(const RgbImage& image) {
  return std::to_string(image.width) + "x" + std::to_string(image.height);
}

std::string pixels_text(const RgbImage& image) {
  std::vector<uint8_t> bytes;
  bytes.reserve(image.pixels.size() * 3);
  // Three bytes per pixel, red first, the order read_image_search unpacks them in.
  for (uint32_t p : image.pixels) {
    bytes.push_back(static_cast<uint8_t>(p >> 16));
    bytes.push_back(static_cast<uint8_t>(p >> 8));
    bytes.push_back(static_cast<uint8_t>(p));
  }
  return Base64::encode(bytes);
}

std::optional<ColourWaitFields> read_colour_wait(std::string_view x, std::string_view y, std::string_view colour,
                                                 std::string_view tolerance, std::string_view timeout) {
  auto fx = read_strict_integer(x, int32_low, int32_high);
  auto fy = read_strict_integer(y, int32_low, int32_high);
  auto fcolour = read_colour(colour);
  auto ftolerance = read_strict_integer(tolerance, 0, max_tolerance);
  auto ftimeout = read_strict_integer(timeout, 0, int32_high);
  // All five elements are read before this check, so one bad element rejects the whole row.
  if (!fx || !fy || !fcolour || !ftolerance || !ftimeout) return std::nullopt;
  return ColourWaitFields{*fx, *fy, *fcolour, *ftolerance, *ftimeout};
}

std::optional<ImageSearchFields> read_image_search(std::string_view size, std::string_view pixels,
                                                   std::string_view tolerance, std::string_view timeout) {
  // Splits at the first 'x': "16x" leaves an empty height and "x16" an empty width, and read_side
  // refuses both.
  const size_t cross = size.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  auto width = read_side(size.substr(0, cross));
  auto height = read_side(size.substr(cross + 1));
  auto ftolerance = read_strict_integer(tolerance, 0, max_tolerance);
  auto ftimeout = read_strict_integer(timeout, 0, int32_high);
  if (!width || !height || !ftolerance || !ftimeout) return std::nullopt;
  // Both sides are at most max_image_side, so count is at most 65536 and count * 3 cannot
  // overflow; whole 3-byte pixels make the expected length 4 characters per pixel, e.g. a 2x3
  // image has 18 bytes and 24 characters.
  const size_t count = static_cast<size_t>(*width) * static_cast<size_t>(*height);
  // Checked before decoding: a long text for a small size is not worth reading.
  if (pixels.size() != (count * 3 + 2) / 3 * 4) return std::nullopt;
  auto bytes = Base64::decode(pixels);
  // The decoded size is checked again, because a text of the right length can still fail to decode
  // or yield another byte count.
  if (!bytes || bytes->size() != count * 3) return std::nullopt;
  ImageSearchFields fields{{*width, *height, {}}, *ftolerance, *ftimeout};
  fields.image.pixels.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = bytes->data() + i * 3;
    fields.image.pixels.push_back(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
  }
  return fields;
}

}  // namespace ScreenStepFields
