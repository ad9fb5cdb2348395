#pragma once
#include "platform/form_layout.h"
#include "script/more_steps_controls.h"

// The "更多步骤" dialog: the sample of the screen, then one group box per kind of row
// it adds, side by side; a further kind's group goes below them.
const FormLayout& more_steps_form();
