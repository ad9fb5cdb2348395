#pragma once
// The names of the code-edit dialog's controls, shared by the dialog's logic and its
// form.
#include <string_view>

namespace CodeEditControls {
inline constexpr std::string_view TextBox = "编辑框1";
inline constexpr std::string_view ModifyButton = "按钮1";
}  // namespace CodeEditControls
