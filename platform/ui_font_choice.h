#pragma once
// Which installed font the forms use, so that Chinese shows on Windows and under Wine.
#include <functional>
#include <string_view>

// The first installed of "Microsoft YaHei", "SimSun" and "WenQuanYi Micro Hei"; empty
// when none is, and the system's own choice for Chinese text applies.
std::u16string_view chinese_ui_font(const std::function<bool(std::u16string_view face)>& installed);
