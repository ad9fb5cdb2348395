#pragma once
#include "platform/form_layout.h"
#include "script/code_edit_controls.h"

// The dialog that edits one code line: a multi-line box and "修改".
const FormLayout& code_edit_form();
