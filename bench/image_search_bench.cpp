// Finding a 32 x 32 image near the bottom right of a 1920 x 1080 screen: the
// program's search, OpenCV's matchTemplate on the same pixels (squared differences,
// the method that a tolerance search would threshold) and a loop that compares the
// image at every place, stopping at a place's first wrong pixel.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>

#include "engine/image_finder.h"
#include "script/screen_step_fields.h"

namespace {

constexpr int32_t screen_width = 1920, screen_height = 1080, side = 32;
constexpr int32_t image_x = 1700, image_y = 980;

// Something like a desktop: a gradient, windows of flat colour with lines of "text"
// (dark runs on light ground) and a few photos of noise.
struct Scene {
  std::vector<uint32_t> screen;
  RgbImage present{side, side, {}};
  RgbImage absent{side, side, {}};

  Scene() : screen(size_t(screen_width) * screen_height) {
    std::mt19937 random(42);
    for (int32_t y = 0; y < screen_height; ++y)
      for (int32_t x = 0; x < screen_width; ++x)
        screen[size_t(y) * screen_width + x] = uint32_t(0x20 + y / 8) << 16 | uint32_t(0x40 + x / 16) << 8 | 0x90;
    for (int w = 0; w < 12; ++w) {
      const int32_t wx = random() % 1600, wy = random() % 800, ww = 200 + random() % 600, wh = 150 + random() % 400;
      const bool photo = w % 4 == 3;
      for (int32_t y = wy; y < std::min(wy + wh, screen_height); ++y) {
        for (int32_t x = wx; x < std::min(wx + ww, screen_width); ++x) {
          uint32_t p = 0xF0F0F0;
          if (photo) p = random() & 0xFFFFFF;
          else if ((y - wy) % 16 < 10 && (y - wy) > 24 && random() % 3 == 0) p = 0x202020;
          screen[size_t(y) * screen_width + x] = p;
        }
      }
    }
    // An icon: a dark frame, a white face and a coloured mark.
    auto icon = [&](RgbImage& image, uint32_t mark) {
      for (int32_t y = 0; y < side; ++y)
        for (int32_t x = 0; x < side; ++x) {
          const bool frame = x < 2 || y < 2 || x >= side - 2 || y >= side - 2;
          const bool in_mark = (x - 16) * (x - 16) + (y - 16) * (y - 16) < 60;
          image.pixels.push_back(frame ? 0x303030 : in_mark ? mark + uint32_t(x * 3 + y) : 0xFAFAFA);
        }
    };
    icon(present, 0x2080C0);
    icon(absent, 0xC04020);
    for (int32_t y = 0; y < side; ++y)
      for (int32_t x = 0; x < side; ++x) screen[size_t(image_y + y) * screen_width + image_x + x] = present.at(x, y);
  }
  PixelView view() const { return {screen.data(), screen_width, screen_height, screen_width}; }
};

const Scene& scene() {
  static const Scene s;
  return s;
}

struct Case {
  bool present;
  int32_t tolerance;
};
constexpr Case cases[] = {{true, 0}, {true, 16}, {false, 16}};

const RgbImage& image_of(const Case& c) { return c.present ? scene().present : scene().absent; }

void check(benchmark::State& state, bool found, const Case& c) {
  if (found != c.present) state.SkipWithError("wrong answer");
}

void ours(benchmark::State& state) {
  const Case& c = cases[state.range(0)];
  const ImageFinder finder(image_of(c), c.tolerance);
  for (auto _ : state) {
    auto match = finder.find(scene().view());
    benchmark::DoNotOptimize(match);
    check(state, match.has_value(), c);
  }
}

std::optional<ImageMatch> every_place(const PixelView& screen, const RgbImage& image, int32_t tolerance) {
  for (int32_t y = 0; y + image.height <= screen.height; ++y) {
    for (int32_t x = 0; x + image.width <= screen.width; ++x) {
      bool all = true;
      for (int32_t j = 0; j < image.height && all; ++j)
        for (int32_t i = 0; i < image.width && all; ++i)
          all = ScreenStepFields::colours_match(screen.rgb(x + i, y + j), image.at(i, j), tolerance);
      if (all) return ImageMatch{x, y};
    }
  }
  return std::nullopt;
}

void plain_loop(benchmark::State& state) {
  const Case& c = cases[state.range(0)];
  for (auto _ : state) {
    auto match = every_place(scene().view(), image_of(c), c.tolerance);
    benchmark::DoNotOptimize(match);
    check(state, match.has_value(), c);
  }
}

cv::Mat to_mat(const uint32_t* pixels, int32_t width, int32_t height) {
  cv::Mat mat(height, width, CV_8UC3);
  for (int32_t y = 0; y < height; ++y) {
    auto* row = mat.ptr<uint8_t>(y);
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t p = pixels[size_t(y) * width + x];
      row[x * 3] = uint8_t(p);
      row[x * 3 + 1] = uint8_t(p >> 8);
      row[x * 3 + 2] = uint8_t(p >> 16);
    }
  }
  return mat;
}

// The conversion to OpenCV's layout is left out of the time. A match is a squared
// difference no greater than the image would have with every channel off by the
// tolerance (or by one). On one thread, as the program's search runs, so that CPU times compare.
void opencv_match_template(benchmark::State& state) {
  cv::setNumThreads(1);
  const Case& c = cases[state.range(0)];
  const cv::Mat screen = to_mat(scene().screen.data(), screen_width, screen_height);
  const cv::Mat image = to_mat(image_of(c).pixels.data(), side, side);
  cv::Mat result;
  for (auto _ : state) {
    cv::matchTemplate(screen, image, result, cv::TM_SQDIFF);
    double least;
    cv::minMaxLoc(result, &least);
    // At least one unit per channel: the sums, done by transforms, are not exact.
    check(state, least <= std::max(double(c.tolerance) * c.tolerance, 1.0) * side * side * 3, c);
  }
}

void arguments(benchmark::internal::Benchmark* b) {
  b->ArgName("case")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
}

}  // namespace

// case 0: present, tolerance 0; 1: present, tolerance 16; 2: absent, tolerance 16.
BENCHMARK(ours)->Apply(arguments);
BENCHMARK(opencv_match_template)->Apply(arguments);
BENCHMARK(plain_loop)->Apply(arguments);
BENCHMARK_MAIN();
