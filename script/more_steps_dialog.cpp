/*
 * Builds script rows from screen samples. While the dialog is open, a timer polls the latch for a
 * sample-key press. Each press captures the pixel under the pointer and a square of pixels around
 * it, shows them, and keeps them as the current sample. The add buttons combine that sample with
 * the typed tolerance and timeout into a step, which is appended or inserted according to the main
 * form's insert box.
 */
#include "script/more_steps_dialog.h"

#include <algorithm>
#include <string>

#include "platform/code_point_spelling.h"
#include "script/more_steps_controls.h"
#include "script/screen_step_fields.h"
#include "script/step_editor_controls.h"
#include "script/text_to_int.h"

using namespace MoreStepsControls;

namespace {

// A typed number within [low, high]; what is out of range takes the nearer end.
std::string clamped(const std::string& typed, int32_t low, int32_t high) {
  // Out-of-range values take the nearer end: with the timeout's range of 0 to INT32_MAX, "-5"
  // gives "0".
  return std::to_string(std::clamp(text_to_int(typed), low, high));
}

// The side of the images the list offers: "16x16" gives 16.
int32_t chosen_side(const Form& dialog) {
  const int32_t side = text_to_int(dialog.selected_text(SizeList));
  // A reading below 1 becomes 1, so the capture never asks for an area with no side.
  return std::clamp(side, 1, max_image_side);
}

}  // namespace

MoreStepsDialog::MoreStepsDialog(ScriptList& list, const Form& main_form, ModelessWindow& window,
                                 ScreenCapture& screen, KeyPressLatch& sample_presses,
                                 const DesktopWindows& windows)
    : list_(list),
      main_form_(main_form),
      window_(window),
      screen_(screen),
      sample_presses_(sample_presses),
      windows_(windows) {}

void MoreStepsDialog::open() {
  window_.open([this](Form& dialog, FormEvents& events) {
    sample_.reset();
    sample_presses_.take();  // a press made before the dialog opened takes no sample
    dialog.select_index(SizeList, default_size_index);
    // The handlers keep a reference to this dialog's form, and the clock starts only after all of
    // them are in place.
    events.on_timer(SampleClock, [this, &dialog] { on_tick(dialog); });
    events.on_click(AddColourWaitButton, [this, &dialog] { add_colour_wait(dialog); });
    events.on_click(AddImageSearchButton, [this, &dialog] { add_image_search(dialog); });
    events.on_click(AddWindowWaitButton, [this, &dialog] { add_window_wait(dialog); });
    dialog.set_timer_period(SampleClock, sample_key_period_ms);
  });
}

void MoreStepsDialog::on_tick(Form& dialog) {
  // Presses made between two ticks collapse into the latest one, which is the one sampled.
  if (const std::optional<ScreenPoint> at = sample_presses_.take()) take_sample(dialog, *at);
}

void MoreStepsDialog::take_sample(Form& dialog, ScreenPoint at) {
  // The title is taken first, so a failed capture below still updates the title box.
  take_window_title(dialog, at);
  auto pixel = screen_.capture({at.x, at.y, 1, 1});
  // A failed capture leaves the previous sample and its boxes as they were.
  if (!pixel) return;
  Sample sample{at, pixel->rgb(0, 0), {}};
  // Centred on the cursor, moved inside the desktop where it would stick out.
  const VirtualDesktop desktop = screen_.virtual_desktop();
  const int32_t side = chosen_side(dialog);
  const int32_t width = std::min(side, desktop.width), height = std::min(side, desktop.height);
  // For example, with side 32 on a desktop from 0 that is 1920 wide, x 5 gives clamp(-11, 0, 1888)
  // = 0 and x 1915 gives 1888. The min above keeps the upper bound no lower than the lower one.
  const int32_t left = std::clamp(at.x - width / 2, desktop.left, desktop.left + desktop.width - width);
  const int32_t top = std::clamp(at.y - height / 2, desktop.top, desktop.top + desktop.height - height);
  auto area = screen_.capture({left, top, width, height});
  if (!area) return;
  sample.image = {width, height, {}};
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) sample.image.pixels.push_back(area->rgb(x, y));

  dialog.set_text(XBox, std::to_string(at.x));
  dialog.set_text(YBox, std::to_string(at.y));
  dialog.set_text(ColourBox, ScreenStepFields::colour_text(sample.colour));
  dialog.set_picture(Swatch, {1, 1, {sample.colour}});
  dialog.set_picture(Enlarged, sample.image);
  sample_ = std::move(sample);
}

void MoreStepsDialog::add(const Step& step) {
  const bool insert = main_form_.checked(StepEditorControls::InsertBox);
  list_.add_step(step.display_text, step.code_line,
                 insert ? ScriptList::AddMode::InsertAtSelection : ScriptList::AddMode::Append);
}

void MoreStepsDialog::add_colour_wait(Form& dialog) {
  if (!sample_) return;
  // The place comes from the sample, not from the X and Y boxes, so typing in those boxes changes
  // no row.
  add(Steps::colour_wait(std::to_string(sample_->at.x), std::to_string(sample_->at.y),
                         ScreenStepFields::colour_text(sample_->colour),
                         clamped(dialog.text(ColourToleranceBox), 0, max_tolerance),
                         clamped(dialog.text(ColourTimeoutBox), 0, INT32_MAX)));
}

void MoreStepsDialog::add_image_search(Form& dialog) {
  if (!sample_) return;
  add(Steps::image_search(ScreenStepFields::size_text(sample_->image), ScreenStepFields::pixels_text(sample_->image),
                          clamped(dialog.text(ImageToleranceBox), 0, max_tolerance),
                          clamped(dialog.text(ImageTimeoutBox), 0, INT32_MAX)));
}

// A window without a title leaves the box as it was: no row could find it.
void MoreStepsDialog::take_window_title(Form& dialog, ScreenPoint at) {
  const std::optional<DesktopWindow> window = windows_.at(at);
  if (window && !window->title.empty()) dialog.set_text(TitleBox, window->title);
}

void MoreStepsDialog::add_window_wait(Form& dialog) {
  // The title is read as UTF-16, so characters outside the code page survive as braced code
  // points. An empty box adds no row.
  const std::string title = spell_outside_code_page(dialog.wide_text(TitleBox));
  if (title.empty()) return;
  add(Steps::window_wait(title, clamped(dialog.text(WindowTimeoutBox), 0, INT32_MAX)));
}
