#pragma once
// The two texts of a row that the editor adds, made from a step kind (step_kind.h).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct StepKind;

// How long the "等待窗口" rows the program makes wait for their window: long enough
// for a program that is slow to open its window, short enough that a script whose
// window is gone stops and names the row instead of seeming to hang.
inline constexpr std::string_view default_window_timeout_ms = "10000";

struct Step {
  std::string display_text;
  std::string code_line;
  bool operator==(const Step&) const = default;
};

namespace Steps {
Step make(const StepKind& kind, std::span<const std::string_view> elements);

Step mouse_move(std::string_view x, std::string_view y);
Step mouse_button(std::string_view button, std::string_view action);
Step key(std::string_view action, std::string_view key_name);
// `milliseconds` is kept as typed in the code line; the display shows its value.
Step wait(std::string_view milliseconds);
Step key_combination(std::string_view combination);
Step typed_text(std::string_view text);
// The elements as the rows keep them (see script/screen_step_fields.h).
Step colour_wait(std::string_view x, std::string_view y, std::string_view colour, std::string_view tolerance,
                 std::string_view timeout);
Step image_search(std::string_view size, std::string_view pixels, std::string_view tolerance,
                  std::string_view timeout);
Step mouse_wheel(int32_t notches);
// Waits for the window whose title holds `title` and brings it to the front.
Step window_wait(std::string_view title, std::string_view timeout);
// A move counted from the top-left corner of the client area of the window in front.
Step window_move(std::string_view x, std::string_view y);
bool is_window_wait(const Step& step);
}  // namespace Steps
