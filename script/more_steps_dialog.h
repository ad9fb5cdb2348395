#pragma once
// The modeless "更多步骤" dialog: rows made from what the screen shows. The person
// points at something anywhere on the screen and presses the sample key; the dialog
// shows the position, the colour there as a swatch and the image around the cursor
// enlarged. Its "加入" buttons add a "等待颜色" row for that colour at that place, or a
// "查找图片" row for that image, whose centre is the sampled place. The sample key
// also takes the title of the window under the pointer, for a "等待窗口" row.
#include <optional>

#include "platform/cursor_reader.h"
#include "platform/desktop_windows.h"
#include "platform/form.h"
#include "platform/key_state.h"
#include "platform/modeless_window.h"
#include "platform/rgb_image.h"
#include "platform/screen_capture.h"
#include "script/script_list.h"
#include "script/step.h"

// How often the dialog looks at the sample key while it is open.
inline constexpr int32_t sample_key_period_ms = 30;

class MoreStepsDialog {
 public:
  // `main_form` tells the insert mode; `screen` is the dialog's own.
  MoreStepsDialog(ScriptList& list, const Form& main_form, ModelessWindow& window, const CursorReader& cursor,
                  ScreenCapture& screen, KeyStateSource& keys, const DesktopWindows& windows);

  // Opens the dialog, or brings the open one forward; a new one has no sample yet.
  void open();

 private:
  struct Sample {
    ScreenPoint at;
    uint32_t colour = 0;
    RgbImage image;
  };

  // A press of the sample key, seen once however long it is held.
  void on_tick(Form& dialog);
  void take_sample(Form& dialog);
  void add_colour_wait(Form& dialog);
  void add_image_search(Form& dialog);
  void take_window_title(Form& dialog, ScreenPoint at);
  void add_window_wait(Form& dialog);
  void add(const Step& step);

  ScriptList& list_;
  const Form& main_form_;
  ModelessWindow& window_;
  const CursorReader& cursor_;
  ScreenCapture& screen_;
  KeyStateSource& keys_;
  const DesktopWindows& windows_;
  std::optional<Sample> sample_;
  bool key_down_ = false;
};
