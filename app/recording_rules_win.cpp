#include "app/recording_rules_win.h"

#include <windows.h>

#include "hotkeys/hotkey_setting.h"

RecordingRules current_recording_rules(const Form& main_window) {
  RecordingRules rules;
  rules.double_click_ms = GetDoubleClickTime();
  rules.double_click_width = GetSystemMetrics(SM_CXDOUBLECLK);
  rules.double_click_height = GetSystemMetrics(SM_CYDOUBLECLK);
  rules.drag_width = GetSystemMetrics(SM_CXDRAG);
  rules.drag_height = GetSystemMetrics(SM_CYDRAG);
  rules.skipped_keys.push_back(HotkeySetting::pause_key);
  // Its modifiers are recorded only with another key, and those still down when
  // the hotkey stops the recording are left out with it.
  HotkeyCombination hotkey = parse_hotkey(main_window.text(hotkey_button), "");
  if (hotkey.key_code) rules.skipped_keys.push_back(hotkey.key_code);
  return rules;
}
