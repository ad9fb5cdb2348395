#pragma once
// Turns what a person does with the mouse and the keyboard into the rows the step
// editor would have added for it: clicks, double clicks, drags, the wheel, key taps,
// key combinations, held keys with their repeats and held buttons, and the pauses
// between them.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input_hook.h"
#include "script/step.h"

// A hotkey of the program: its main key pressed with exactly these modifiers held
// (the hotkey registry's bits) is the hotkey, and left out with its repeats and release.
struct RecordedHotkey {
  static constexpr int32_t Alt = 1, Ctrl = 2, Shift = 4, Win = 8;
  int32_t key_code = 0;
  int32_t modifiers = 0;
  // The start/stop hotkey: a recording it stops ends at its press.
  bool ends_recording = false;
  bool operator==(const RecordedHotkey&) const = default;
};

struct RecordingRules {
  // The system's double-click time and rectangle, centred on the first press.
  int64_t double_click_ms = 500;
  int32_t double_click_width = 4;
  int32_t double_click_height = 4;
  // A release outside this rectangle around its press makes a drag.
  int32_t drag_width = 4;
  int32_t drag_height = 4;
  // The hotkeys in force when the recording starts (Recorder::set_hotkeys changes them).
  std::vector<RecordedHotkey> hotkeys;
};

class Recorder {
 public:
  // Wheel notches closer than this to the previous one are one turn.
  static constexpr int64_t wheel_merge_ms = 100;

  explicit Recorder(RecordingRules rules);

  // Events in the order they happened.
  void add(const HookedInput& event);
  // From the next event on, these are the program's hotkeys.
  void set_hotkeys(std::vector<RecordedHotkey> hotkeys);
  // Rows the program made meanwhile (the editor's, a Pause capture's): they go where
  // the recording is, at the last capture hotkey's press, or else at the last event.
  void add_rows(std::span<const Step> rows);

  enum class Ending { ByButton, ByHotkey };
  // The rows so far, or up to the last press of the start/stop hotkey. Presses not
  // yet released are left out, and whatever was recorded as held down gets its
  // release, so a replay leaves nothing held.
  std::vector<Step> finish(Ending ending = Ending::ByButton) const;

 private:
  enum class ModifierState { Up, Latent, Used, Held };
  struct Modifier {
    ModifierState state = ModifierState::Up;
    int64_t down_ms = 0;
    bool in_own_window = false;  // pressed while the program had the focus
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
  struct WheelTurn {
    ScreenPoint point;
    int64_t first_ms = 0;
    int64_t last_ms = 0;
    int32_t delta = 0;
  };

  void key_event(const HookedInput& event);
  const RecordedHotkey* hotkey_pressed(int32_t virtual_key) const;
  int32_t person_modifiers() const;
  void key_down(int32_t key, int64_t time_ms);
  void key_repeat(int32_t key, int64_t time_ms);
  void key_up(int32_t key, int64_t time_ms);
  void tap(std::string_view name, int64_t down_ms, int64_t up_ms);
  void modifier_down(int index, int64_t time_ms, bool in_own_window);
  void modifier_up(int index, int64_t time_ms);
  void mouse_down(int32_t button, ScreenPoint point, int64_t time_ms);
  void mouse_up(int32_t button, ScreenPoint point, int64_t time_ms);
  void wheel(int32_t delta, ScreenPoint point, int64_t time_ms);
  void flush_wheel();

  // The rows of an event at `time_ms`, after the wait since the previous one.
  void emit_at(int64_t time_ms, std::initializer_list<Step> steps);
  // A press that something else followed before its release is a hold.
  void commit_pending();
  void commit_latent_modifiers(int64_t before_ms);
  // Modifiers down for a click or the wheel are held around it.
  void hold_modifiers(int64_t time_ms);
  bool modifier_pressed_since(int64_t time_ms) const;
  void click(const Press& press, int64_t release_ms);

  RecordingRules rules_;
  std::vector<Step> rows_;
  std::optional<int64_t> last_ms_;
  std::optional<Press> pending_;
  std::optional<Click> last_click_;
  std::optional<WheelTurn> wheel_;
  Modifier modifiers_[3];            // Ctrl, Shift, Alt
  std::vector<int32_t> keys_down_;   // accepted keys not yet released
  std::vector<int32_t> keys_held_;   // of those, recorded as "按住"
  std::vector<int32_t> combination_keys_;
  size_t rows_after_combination_ = 0;
  std::vector<int32_t> buttons_down_;
  std::vector<int32_t> buttons_held_;
  // Every key the person holds, as the system names it, recorded or not.
  std::vector<int32_t> person_keys_;
  std::vector<int32_t> hotkey_keys_down_;
  std::optional<int64_t> capture_press_ms_;
  // The recording as it stood at the last press of the start/stop hotkey.
  std::shared_ptr<const Recorder> at_end_hotkey_;
};

std::vector<Step> record_steps(std::span<const HookedInput> events, const RecordingRules& rules,
                               Recorder::Ending ending = Recorder::Ending::ByButton);

// The key code that names a key of a key event as the system gives it: the left and
// right modifier keys become Ctrl, Shift and Alt, either Windows key Win, the keypad's
// digits and signs the keys the editor names them by.
int32_t recorded_key_code(int32_t virtual_key);
