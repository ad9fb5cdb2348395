/*
 * Builds the rules a new recording starts with: the system's double-click and drag thresholds, and
 * the keys a recording must leave out, read from the main window's hotkey button at the moment of
 * the call.
 */
#include "app/recording_rules_win.h"

#include <windows.h>

#include "hotkeys/hotkey_setting.h"
#include "hotkeys/modifier_mask.h"

// The parsed modifiers are stored in the rules without conversion, which holds only while both
// sets of flags agree bit for bit.
static_assert(RecordedHotkey::Alt == ModifierMask::Alt && RecordedHotkey::Ctrl == ModifierMask::Ctrl &&
              RecordedHotkey::Shift == ModifierMask::Shift && RecordedHotkey::Win == ModifierMask::Win);

RecordingRules current_recording_rules(const Form& main_window) {
  RecordingRules rules;
  rules.double_click_ms = GetDoubleClickTime();
  rules.double_click_width = GetSystemMetrics(SM_CXDOUBLECLK);
  rules.double_click_height = GetSystemMetrics(SM_CYDOUBLECLK);
  rules.drag_width = GetSystemMetrics(SM_CXDRAG);
  rules.drag_height = GetSystemMetrics(SM_CYDRAG);
  // The start/stop hotkey first: when it is Pause, Pause captures nothing.
  HotkeyCombination hotkey = parse_hotkey(main_window.text(hotkey_button), "");
  // A hotkey text with no key code adds nothing, but Pause is added either way.
  if (hotkey.key_code) rules.hotkeys.push_back({hotkey.key_code, hotkey.modifiers, true});
  rules.hotkeys.push_back({HotkeySetting::pause_key, 0, false});
  return rules;
}
