// libFuzzer target: up to five fields separated by 0x1F, read as the elements of a
// colour wait, an image search, a window wait and a move in a window. Whatever reads
// gives back the same texts when written again (colours in capitals, numbers without
// leading zeros), and base64 that decodes encodes to itself.
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/split_text.h"
#include "script/base64.h"
#include "script/screen_step_fields.h"
#include "script/window_step_fields.h"

namespace {

std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// A strictly read integer as std::to_string writes its value.
std::string canonical(std::string text) {
  const bool negative = !text.empty() && text[0] == '-';
  std::string digits = text.substr(negative ? 1 : 0);
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  return (negative && digits != "0" ? "-" : "") + digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> f = split_text(input, "\x1f");
  f.resize(5);
  using namespace ScreenStepFields;
  if (auto colour = read_colour_wait(f[0], f[1], f[2], f[3], f[4])) {
    if (colour_text(colour->colour) != upper(f[2])) std::abort();
    if (colour->tolerance < 0 || colour->tolerance > max_tolerance || colour->timeout_ms < 0) std::abort();
  }
  if (auto image = read_image_search(f[0], f[1], f[2], f[3])) {
    const RgbImage& i = image->image;
    if (i.width < 1 || i.width > max_image_side || i.height < 1 || i.height > max_image_side) std::abort();
    if (i.pixels.size() != static_cast<size_t>(i.width) * i.height) std::abort();
    if (size_text(i) != f[0] || pixels_text(i) != f[1]) std::abort();
  }
  if (auto wait = WindowStepFields::read_window_wait(f[0], f[1])) {
    if (wait->title != f[0] || wait->timeout_ms < 0 || std::to_string(wait->timeout_ms) != canonical(f[1])) std::abort();
  }
  if (auto move = WindowStepFields::read_window_move(f[0], f[1])) {
    if (std::to_string(move->x) != canonical(f[0]) || std::to_string(move->y) != canonical(f[1])) std::abort();
  }
  if (auto bytes = Base64::decode(input)) {
    if (Base64::encode(*bytes) != input) std::abort();
  }
  return 0;
}
