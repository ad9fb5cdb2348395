#pragma once
// The modeless "更多步骤" dialog: rows made from what the screen shows. The person
// points at something anywhere on the screen and presses the sample key (its presses
// reach the dialog through a latch, with the pointer's place at each); the dialog
// shows the position, the colour there as a swatch and the image around the cursor
// enlarged. Its "加入" buttons add a "等待颜色" row for that colour at that place, or a
// "查找图片" row for that image, whose centre is the sampled place. The sample key
// also takes the title of the window under the pointer, for a "等待窗口" row.
#include <optional>

#include "platform/desktop_windows.h"
#include "platform/form.h"
#include "platform/modeless_window.h"
#include "platform/rgb_image.h"
#include "platform/screen_capture.h"
#include "script/key_press_latch.h"
#include "script/script_list.h"
#include "script/step.h"

// How often the dialog looks for a press of the sample key while it is open.
inline constexpr int32_t sample_key_period_ms = 30;

class MoreStepsDialog {
 public:
  // `main_form` tells the insert mode; `screen` is the dialog's own.
  MoreStepsDialog(ScriptList& list, const Form& main_form, ModelessWindow& window, ScreenCapture& screen,
                  KeyPressLatch& sample_presses, const DesktopWindows& windows);

  // Opens the dialog, or brings the open one forward; a new one has no sample yet.
  void open();

 private:
  struct Sample {
    ScreenPoint at;
    uint32_t colour = 0;
    RgbImage image;
  };

  void on_tick(Form& dialog);
  void take_sample(Form& dialog, ScreenPoint at);
  void add_colour_wait(Form& dialog);
  void add_image_search(Form& dialog);
  void take_window_title(Form& dialog, ScreenPoint at);
  void add_window_wait(Form& dialog);
  void add(const Step& step);

  ScriptList& list_;
  const Form& main_form_;
  ModelessWindow& window_;
  ScreenCapture& screen_;
  KeyPressLatch& sample_presses_;
  const DesktopWindows& windows_;
  std::optional<Sample> sample_;
};
