#pragma once
// The argument words of the steps and their codes (step_codes.h), matched byte for
// byte; 0 for any other word, which leaves the pass's current code as it was.
#include <cstdint>
#include <span>
#include <string_view>

#include "script/step_codes.h"

struct StepWord {
  std::string_view word;
  int32_t code;
};

namespace StepWords {

inline constexpr StepWord mouse_buttons[] = {
    {"左键", MouseButton::Left}, {"中键", MouseButton::Middle}, {"右键", MouseButton::Right}};
inline constexpr StepWord mouse_actions[] = {{"单击", MouseAction::Click},
                                             {"双击", MouseAction::DoubleClick},
                                             {"按下", MouseAction::Press},
                                             {"放开", MouseAction::Release}};
inline constexpr StepWord key_actions[] = {{"单按", KeyAction::Tap}, {"按住", KeyAction::Down}, {"松开", KeyAction::Up}};
// The unit written after a wait's time; read by nobody.
inline constexpr StepWord milliseconds[] = {{"毫秒", 0}};

constexpr int32_t code_of(std::span<const StepWord> table, std::string_view word) {
  for (const StepWord& w : table)
    if (w.word == word) return w.code;
  return 0;
}

}  // namespace StepWords
