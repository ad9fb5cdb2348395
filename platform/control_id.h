#pragma once
// The window id of each control of a form: 1000 plus its index in the form's table.
// Tests in another process find the program's controls by these ids.
#include <cstddef>
#include <string_view>

#include "platform/form_layout.h"

inline constexpr int first_control_id = 1000;

constexpr int control_id(std::size_t index) { return first_control_id + static_cast<int>(index); }

// -1 when the form has no control of that name.
int control_index(const FormLayout& form, std::string_view name);
// -1 when the id names no control of the form.
int control_index(const FormLayout& form, int id);

// The command id a form's shortcut sends its window, as a menu accelerator does: past
// every control's id.
inline constexpr int first_shortcut_id = 0x7000;

constexpr int shortcut_id(std::size_t index) { return first_shortcut_id + static_cast<int>(index); }

// -1 when the id names no shortcut of the form.
int shortcut_index(const FormLayout& form, int id);
