/*
 * Returns the first of three faces, in fixed order, that the caller's test accepts, or an empty
 * view.
 */
#include "platform/ui_font_choice.h"

#include <array>

std::u16string_view chinese_ui_font(const std::function<bool(std::u16string_view face)>& installed) {
  constexpr std::array<std::u16string_view, 3> faces{u"Microsoft YaHei", u"SimSun", u"WenQuanYi Micro Hei"};
  for (std::u16string_view face : faces)
    if (installed(face)) return face;
  return {};
}
