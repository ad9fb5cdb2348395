/*
 * Builds each step by handing its kind and elements to Steps::make, which derives the display text
 * through StepKinds and the code line through CodeLine::build from the same elements. The two
 * texts of a row therefore come from one source. The typed helpers only arrange their arguments
 * into the element order each kind expects.
 */
#include "script/step.h"

#include <array>
#include <string>

#include "script/code_line.h"
#include "script/step_kind.h"

namespace Steps {

Step make(const StepKind& kind, std::span<const std::string_view> elements) {
  return {StepKinds::display_text(kind, elements), CodeLine::build(kind.keyword, elements)};
}

Step mouse_move(std::string_view x, std::string_view y) { return make(StepKinds::MouseMove, std::array{x, y}); }

Step mouse_button(std::string_view button, std::string_view action) {
  return make(StepKinds::MouseButton, std::array{button, action});
}

Step key(std::string_view action, std::string_view key_name) {
  return make(StepKinds::Key, std::array{action, key_name});
}

Step wait(std::string_view milliseconds) {
  // The unit word is added as a second element, so the code line holds the milliseconds as typed
  // followed by the first milliseconds word.
  return make(StepKinds::Wait, std::array{milliseconds, StepWords::milliseconds[0].word});
}

Step key_combination(std::string_view combination) {
  return make(StepKinds::KeyCombination, std::array{combination});
}

Step typed_text(std::string_view text) { return make(StepKinds::TypeText, std::array{text}); }

Step colour_wait(std::string_view x, std::string_view y, std::string_view colour, std::string_view tolerance,
                 std::string_view timeout) {
  return make(StepKinds::ColourWait, std::array{x, y, colour, tolerance, timeout});
}

Step image_search(std::string_view size, std::string_view pixels, std::string_view tolerance,
                  std::string_view timeout) {
  return make(StepKinds::ImageSearch, std::array{size, pixels, tolerance, timeout});
}

Step mouse_wheel(int32_t notches) {
  // The number is kept in a local string that lives until make has built both texts from the view.
  std::string text = std::to_string(notches);
  return make(StepKinds::MouseWheel, std::array{std::string_view(text)});
}

Step window_wait(std::string_view title, std::string_view timeout) {
  return make(StepKinds::WindowWait, std::array{title, timeout});
}

Step window_move(std::string_view x, std::string_view y) { return make(StepKinds::WindowMove, std::array{x, y}); }

// The program's own rows: the keyword first, as CodeLine::build writes it.
bool is_window_wait(const Step& step) {
  // Matches only the opening of the line up to the comma after the keyword, so a window-wait row
  // with any title and timeout passes.
  return step.code_line.starts_with("[\"" + std::string(StepKinds::WindowWait.keyword) + "\",");
}

}  // namespace Steps
