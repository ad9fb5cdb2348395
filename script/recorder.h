#pragma once
// Turns what a person does with the mouse and the keyboard into the rows the step
// editor would have added for it: clicks, double clicks, drags, key taps, key
// combinations, held keys and buttons, and the pauses between them.
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/input_hook.h"
#include "script/step.h"

struct RecordingRules {
  // The system's double-click time and rectangle, centred on the first press.
  int64_t double_click_ms = 500;
  int32_t double_click_width = 4;
  int32_t double_click_height = 4;
  // A release outside this rectangle around its press makes a drag.
  int32_t drag_width = 4;
  int32_t drag_height = 4;
  // Key codes never recorded (the hotkeys' own keys), as named in key steps.
  std::vector<int32_t> skipped_keys;
};

class Recorder {
 public:
  explicit Recorder(RecordingRules rules);

  // Events in the order they happened.
  void add(const HookedInput& event);
  // The rows so far. Presses not yet released are left out, and whatever was
  // recorded as held down gets its release, so a replay leaves nothing held.
  std::vector<Step> finish() const;

 private:
  enum class ModifierState { Up, Latent, Used, Held };
  struct Modifier {
    ModifierState state = ModifierState::Up;
    int64_t down_ms = 0;
  };
  struct Press {
    bool mouse = false;
    int32_t code = 0;
    ScreenPoint point;
    int64_t time_ms = 0;
  };
  struct Click {
    int32_t button = 0;
    ScreenPoint point;
    int64_t down_ms = 0;
    size_t row = 0;
    size_t rows_after = 0;
  };

  void key_down(int32_t key, int64_t time_ms);
  void key_up(int32_t key, int64_t time_ms);
  void modifier_down(int index, int64_t time_ms);
  void modifier_up(int index, int64_t time_ms);
  void mouse_down(int32_t button, ScreenPoint point, int64_t time_ms);
  void mouse_up(int32_t button, ScreenPoint point, int64_t time_ms);

  // The rows of an event at `time_ms`, after the wait since the previous one.
  void emit_at(int64_t time_ms, std::initializer_list<Step> steps);
  // A press that something else followed before its release is a hold.
  void commit_pending();
  void commit_latent_modifiers(int64_t before_ms);
  void click(const Press& press, ScreenPoint release_point, int64_t release_ms);

  RecordingRules rules_;
  std::vector<Step> rows_;
  std::optional<int64_t> last_ms_;
  std::optional<Press> pending_;
  std::optional<Click> last_click_;
  Modifier modifiers_[3];            // Ctrl, Shift, Alt
  std::vector<int32_t> keys_down_;   // accepted keys not yet released
  std::vector<int32_t> keys_held_;   // of those, recorded as "按住"
  std::vector<int32_t> combination_keys_;
  size_t rows_after_combination_ = 0;
  std::vector<int32_t> buttons_down_;
  std::vector<int32_t> buttons_held_;
};

std::vector<Step> record_steps(std::span<const HookedInput> events, const RecordingRules& rules);

// The key code that names a key of a key event as the system gives it: the left and
// right modifier keys become Ctrl, Shift and Alt, the keypad's digits and signs the
// keys the editor names them by.
int32_t recorded_key_code(int32_t virtual_key);
