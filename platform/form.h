#pragma once
// The controls of one window, reached by their form names. The portable logic (step
// builders, run control, list editing) talks only to this; the Win32 layer and the
// in-memory form of the tests implement it. Every call may come from any thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form_layout.h"
#include "platform/rgb_image.h"

class Form {
 public:
  virtual ~Form() = default;

  virtual std::string text(std::string_view control) const = 0;
  // The text as the system holds it, for a reader that keeps the characters that
  // code page 936 lacks.
  virtual std::u16string wide_text(std::string_view control) const = 0;
  virtual void set_text(std::string_view control, std::string_view text) = 0;

  virtual bool checked(std::string_view control) const = 0;
  virtual void set_checked(std::string_view control, bool checked) = 0;

  virtual bool enabled(std::string_view control) const = 0;
  virtual void set_enabled(std::string_view control, bool enabled) = 0;

  // Drop-down lists: the selected item's index (-1 for none) and text.
  virtual int selected_index(std::string_view control) const = 0;
  virtual void select_index(std::string_view control, int index) = 0;
  virtual std::string selected_text(std::string_view control) const = 0;
  // Editable combo boxes: puts `items` in place of every entry, in this order, and
  // leaves nothing selected and the field empty.
  virtual void set_items(std::string_view control, const std::vector<std::string>& items) = 0;

  virtual void focus(std::string_view control) = 0;
  virtual void select_all_text(std::string_view control) = 0;

  // The names of the window's controls of one kind (edit boxes or check boxes are
  // asked for), in the order they were created.
  virtual std::vector<std::string> controls_of_kind(ControlKind kind) const = 0;

  // Timer controls: period in milliseconds, 0 meaning stopped (see TimerPeriod).
  virtual void set_timer_period(std::string_view control, int32_t period_ms) = 0;
  virtual int32_t timer_period(std::string_view control) const = 0;

  // Picture boxes: shows the picture stretched over the box, each pixel a block;
  // an empty picture gives the box back its own drawing.
  virtual void set_picture(std::string_view control, const RgbImage& picture) = 0;
};
