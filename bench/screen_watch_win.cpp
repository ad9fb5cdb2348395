// The rows that look at the screen, under this system: how long a copy of the whole
// screen and a search of it take (a 32 x 32 image that a window of our own shows,
// at tolerance 0 and 16), and how long after a colour or an image appears the next
// row's click reaches that window (a pass of "等待颜色" or "查找图片", then a click, on
// a thread of its own with the program's waits, capture and input). Prints figures
// only, in milliseconds.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "engine/image_finder.h"
#include "engine/input_injector.h"
#include "engine/screen_watch.h"
#include "engine/step_interpreter.h"
#include "platform/win32/win32_input_sink.h"
#include "platform/win32/win32_screen_capture.h"
#include "platform/win32/win32_stop_signal.h"
#include "platform/win32/win32_virtual_desktop.h"
#include "platform/win32/win32_waiter.h"
#include "script/code_line.h"
#include "script/screen_step_fields.h"
#include "testkit/bench_figures_win.h"
#include "testkit/painted_window_win.h"
#include "testkit/qpc_clock_win.h"

namespace {

constexpr uint32_t grey = 0x808080, red = 0xFF0000;
constexpr int side = 32;

RgbImage icon() {
  std::mt19937 random(3);
  RgbImage image{side, side, {}};
  for (int i = 0; i < side * side; ++i) image.pixels.push_back(random() & 0xFFFFFF);
  return image;
}

void capture_and_search(PaintedWindow& window, const RgbImage& image) {
  window.show(grey, image.pixels, side, 300, 200);
  pump(200);
  Win32ScreenCapture capture;
  const VirtualDesktop desktop = capture.virtual_desktop();
  std::printf("screen %dx%d\n", desktop.width, desktop.height);
  for (int tolerance : {0, 16}) {
    const ImageFinder finder(image, tolerance);
    std::vector<double> copy, search;
    for (int i = 0; i < 40; ++i) {
      const double t0 = now_ms();
      auto screen = capture.capture(desktop);
      const double t1 = now_ms();
      auto match = screen ? finder.find(*screen) : std::nullopt;
      const double t2 = now_ms();
      if (!match) std::printf("not found!\n");
      copy.push_back(t1 - t0);
      search.push_back(t2 - t1);
    }
    const Figures c = figures(copy), s = figures(search);
    std::printf("capture+search, tolerance %2d: capture median %.2f max %.2f; search median %.2f max %.2f\n", tolerance,
                c.median, c.max, s.median, s.max);
    // A look as the program makes it: every 32nd row, then the places they name.
    std::vector<double> look;
    std::vector<ImageMatch> places;
    for (int i = 0; i < 40; ++i) {
      const double t0 = now_ms();
      auto rows = capture.capture_rows(desktop, side);
      bool found = false;
      if (rows && finder.places_from_rows(*rows, side, desktop.height, most_places_per_look, places)) {
        for (ImageMatch p : places) {
          auto place = capture.capture({desktop.left + p.x, desktop.top + p.y, side, side});
          found = found || (place && finder.matches(*place));
        }
      }
      look.push_back(now_ms() - t0);
      if (!found) std::printf("not found by rows!\n");
    }
    const Figures l = figures(look);
    std::printf("look by rows, tolerance %2d: median %.2f max %.2f\n", tolerance, l.median, l.max);
  }
}

// A pass of `wait_row` then a click, against the window; the time from showing what
// the row waits for to the click's arrival, over `rounds` rounds.
Figures appearance_to_click(PaintedWindow& window, const std::string& wait_row,
                            const std::function<void()>& appear, const std::function<void()>& hide, int rounds) {
  std::vector<double> latency;
  for (int round = 0; round < rounds; ++round) {
    hide();
    pump(50);
    ScriptList list;
    list.append_code_line(wait_row);
    list.append_code_line(CodeLine::build("鼠标按键", "左键", "单击"));
    const size_t clicks_before = window.clicks().size();
    std::atomic<bool> started{false};
    std::thread pass([&] {
      Win32StopSignal stop;
      Win32Waiter waiter(stop);
      Win32InputSink sink;
      // The injector keeps a reference to the desktop: it must outlive the pass.
      const VirtualDesktop desktop = read_virtual_desktop();
      InputInjector injector(sink, waiter, desktop);
      Win32ScreenCapture capture;
      SteadyClock clock;
      ScreenWatch watch(capture, waiter, stop, clock);
      StepInterpreter interpreter(list, injector, waiter, &watch);
      started = true;
      interpreter.run_pass([] { return true; });
    });
    while (!started) pump(1);
    // A moment of looks before, at a random phase of the looks' period.
    pump(60 + round * 7 % 25);
    const double shown = now_ms();
    appear();
    while (window.clicks().size() == clicks_before && now_ms() - shown < 5000) pump(0.5);
    pass.join();
    if (window.clicks().size() > clicks_before) latency.push_back(window.clicks().back().ms - shown);
  }
  return latency.empty() ? Figures{-1, -1} : figures(latency);
}

}  // namespace

int main() {
  SetProcessDPIAware();
  PaintedWindow window(100, 100, 600, 400, grey);
  const RgbImage image = icon();
  capture_and_search(window, image);

  POINT origin = window.screen_origin();
  SetCursorPos(origin.x + 300, origin.y + 200);  // where the colour row's click lands
  const std::string colour_row = CodeLine::build("等待颜色", std::to_string(origin.x + 10), std::to_string(origin.y + 10),
                                                 "#FF0000", "0", "0");
  const Figures colour = appearance_to_click(
      window, colour_row, [&] { window.show(red); }, [&] { window.show(grey); }, 20);
  std::printf("colour appears -> next row's click arrives: median %.1f max %.1f\n", colour.median, colour.max);

  const std::string image_row = CodeLine::build("查找图片", ScreenStepFields::size_text(image),
                                                ScreenStepFields::pixels_text(image), "0", "0");
  const Figures found = appearance_to_click(
      window, image_row, [&] { window.show(grey, image.pixels, side, 420, 250); }, [&] { window.show(grey); }, 20);
  std::printf("image appears -> next row's click arrives: median %.1f max %.1f\n", found.median, found.max);
  return 0;
}
