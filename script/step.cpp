#include "script/step.h"

#include "script/code_line.h"
#include "script/text_to_int.h"

namespace Steps {

namespace {
std::string quoted(std::string_view label, std::string_view value) {
  std::string s = "按键 - [ ";
  s += label;
  s += " ] \"";
  s += value;
  s += "\"";
  return s;
}
}  // namespace

Step mouse_move(std::string_view x, std::string_view y) {
  std::string display = "鼠标移动 ";
  display += x;
  display += ",";
  display += y;
  display += " ";
  return {display, CodeLine::build(StepKeyword::MouseMove, x, y)};
}

Step mouse_button(std::string_view button, std::string_view action) {
  std::string display = "鼠标 -  ";
  display += button;
  display += action;
  display += " ";
  return {display, CodeLine::build(StepKeyword::MouseButton, button, action)};
}

Step key(std::string_view action, std::string_view key_name) {
  return {quoted(action, key_name), CodeLine::build(StepKeyword::Key, action, key_name)};
}

Step wait(std::string_view milliseconds) {
  return {"等待时间 -  " + std::to_string(text_to_int(milliseconds)),
          CodeLine::build(StepKeyword::Wait, milliseconds, milliseconds_word)};
}

Step key_combination(std::string_view combination) {
  return {quoted("组合", combination), CodeLine::build(StepKeyword::KeyCombination, combination)};
}

Step typed_text(std::string_view text) {
  return {quoted("输入", text), CodeLine::build(StepKeyword::TypeText, text)};
}

Step colour_wait(std::string_view x, std::string_view y, std::string_view colour, std::string_view tolerance,
                 std::string_view timeout) {
  std::string display = "等待颜色 -  ";
  display.append(x).append(",").append(y).append(" ").append(colour);
  display.append(" 容差").append(tolerance).append(" 超时").append(timeout);
  return {display, CodeLine::build(StepKeyword::ColourWait, x, y, colour, tolerance, timeout)};
}

Step image_search(std::string_view size, std::string_view pixels, std::string_view tolerance,
                  std::string_view timeout) {
  std::string display = "查找图片 -  ";
  display.append(size).append(" 容差").append(tolerance).append(" 超时").append(timeout);
  return {display, CodeLine::build(StepKeyword::ImageSearch, size, pixels, tolerance, timeout)};
}

}  // namespace Steps
