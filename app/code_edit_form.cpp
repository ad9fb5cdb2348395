#include "app/code_edit_form.h"

#include <array>

namespace {

constexpr std::array controls{
    ControlLayout{CodeEditControls::TextBox, ControlKind::EditBox, {8, 8, 352, 144}, "", ControlStyle::Multiline},
    ControlLayout{CodeEditControls::ModifyButton, ControlKind::Button, {130, 162, 96, 32}, "修改"},
};

// Over the lower left of the main window, leaving the list's code lines in view.
constexpr FormLayout form{"CodeEditDialog", {60, 300, 380, 236}, "", controls};

}  // namespace

const FormLayout& code_edit_form() { return form; }
