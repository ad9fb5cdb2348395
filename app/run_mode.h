#pragma once
// The two radio buttons of "执行方式": "执行" (a number of runs) enables the count box
// and disables the interval box, "间隔" (every so many milliseconds) the reverse.
#include "platform/form.h"
#include "platform/form_events.h"

void install_run_mode(Form& form, FormEvents& events);
