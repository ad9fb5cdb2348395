#pragma once
// The keys of a form that do what its buttons and menu items do, as the keys of every
// Windows program do (Delete, Ctrl + S). A box that captures keys (the key boxes)
// takes them as keys to show: no shortcut fires while one has the focus.
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/form_layout.h"
#include "platform/key_event.h"

// The index in the form's table of the shortcut that `key` fires with the focus on the
// control named `focused` (empty: none of the form's controls has it); nothing when
// no shortcut applies.
std::optional<std::size_t> find_shortcut(const FormLayout& form, KeyEvent key, std::string_view focused);
