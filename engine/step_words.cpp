#include "engine/step_words.h"

#include <span>

#include "engine/step_codes.h"

namespace {

struct Word {
  std::string_view word;
  int32_t code;
};

constexpr Word buttons[] = {{"左键", MouseButton::Left}, {"中键", MouseButton::Middle}, {"右键", MouseButton::Right}};
constexpr Word mouse_actions[] = {{"单击", MouseAction::Click},
                                  {"双击", MouseAction::DoubleClick},
                                  {"按下", MouseAction::Press},
                                  {"放开", MouseAction::Release}};
constexpr Word key_actions[] = {{"单按", KeyAction::Tap}, {"按住", KeyAction::Down}, {"松开", KeyAction::Up}};

int32_t code_of(std::span<const Word> table, std::string_view word) {
  for (const Word& w : table)
    if (w.word == word) return w.code;
  return 0;
}

}  // namespace

namespace StepWords {
int32_t mouse_button(std::string_view word) { return code_of(buttons, word); }
int32_t mouse_action(std::string_view word) { return code_of(mouse_actions, word); }
int32_t key_action(std::string_view word) { return code_of(key_actions, word); }
}  // namespace StepWords
