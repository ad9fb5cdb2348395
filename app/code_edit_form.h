#pragma once
#include "platform/form_layout.h"

// The dialog that edits one code line: a multi-line box and "修改".
const FormLayout& code_edit_form();

namespace CodeEditControls {
inline constexpr std::string_view TextBox = "编辑框1";
inline constexpr std::string_view ModifyButton = "按钮1";
}  // namespace CodeEditControls
