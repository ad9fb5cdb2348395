#pragma once
// The step kinds, their keywords and the two texts of a row that the editor adds.
#include <string>
#include <string_view>

namespace StepKeyword {
inline constexpr std::string_view MouseMove = "鼠标移动";
inline constexpr std::string_view MouseButton = "鼠标按键";
inline constexpr std::string_view Key = "键盘按键";
inline constexpr std::string_view Wait = "等待时间";
inline constexpr std::string_view KeyCombination = "组合按键";
inline constexpr std::string_view TypeText = "输入文本";
inline constexpr std::string_view MouseTrajectory = "鼠标轨迹";
inline constexpr std::string_view ColourWait = "等待颜色";
inline constexpr std::string_view ImageSearch = "查找图片";
}  // namespace StepKeyword

inline constexpr std::string_view milliseconds_word = "毫秒";

struct Step {
  std::string display_text;
  std::string code_line;
  bool operator==(const Step&) const = default;
};

namespace Steps {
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
}  // namespace Steps
