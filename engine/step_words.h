#pragma once
// The argument words of the steps and their codes (step_codes.h), matched byte for
// byte; 0 for any other word, which leaves the pass's current code as it was.
#include <cstdint>
#include <string_view>

namespace StepWords {
int32_t mouse_button(std::string_view word);  // "左键", "中键", "右键"
int32_t mouse_action(std::string_view word);  // "单击", "双击", "按下", "放开"
int32_t key_action(std::string_view word);    // "单按", "按住", "松开"
}  // namespace StepWords
