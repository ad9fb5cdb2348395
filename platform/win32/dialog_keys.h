#pragma once
// The keys that work in every Windows dialog, for the program's form windows: Tab and
// Shift + Tab move the focus among the controls, Enter presses the focused button,
// arrows move within a group; and the form's shortcuts (form_shortcuts.h). Every loop
// that dispatches the GUI thread's messages (the main loop, the waits of a run) offers
// each message here first.
#include <windows.h>

// True when the dialog manager has handled (and dispatched) the message: it must not
// be dispatched again.
bool handle_dialog_key(MSG& message);
