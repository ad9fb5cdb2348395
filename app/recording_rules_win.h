#pragma once
// What a recording started now must know of the system and of the hotkeys.
#include "platform/form.h"
#include "script/recorder.h"

// The system's double-click and drag settings; Pause and the start/stop hotkey shown
// on the main window's hotkey button.
RecordingRules current_recording_rules(const Form& main_window);
