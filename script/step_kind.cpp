#include "script/step_kind.h"

#include "script/text_to_int.h"

namespace StepKinds {

// The template is code page 936 text: '%' and '#' are never the trail byte of a
// double-byte character, so a byte-wise scan finds only the markers.
std::string display_text(const StepKind& kind, std::span<const std::string_view> elements) {
  std::string text;
  std::string_view t = kind.display;
  for (size_t i = 0; i < t.size(); ++i) {
    bool marker = (t[i] == '%' || t[i] == '#') && i + 1 < t.size() && t[i + 1] >= '1' && t[i + 1] <= '9';
    if (!marker) {
      text += t[i];
      continue;
    }
    size_t n = static_cast<size_t>(t[i + 1] - '1');
    std::string_view element = n < elements.size() ? elements[n] : std::string_view{};
    if (t[i] == '%')
      text += element;
    else
      text += std::to_string(text_to_int(element));
    ++i;
  }
  return text;
}

}  // namespace StepKinds
