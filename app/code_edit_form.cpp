#include "app/code_edit_form.h"

#include <array>

namespace {

constexpr std::array controls{
    ControlSpec{CodeEditControls::TextBox, ControlKind::EditBox, {8, 8, 352, 144}, "", ControlStyle::Multiline},
    ControlSpec{CodeEditControls::ModifyButton, ControlKind::Button, {130, 162, 96, 32}, "修改"},
};

// Over the main window's list, where the edited row is.
constexpr FormSpec form{"CodeEditDialog", {400, 250, 380, 236}, "", controls};

}  // namespace

const FormSpec& code_edit_form() { return form; }
